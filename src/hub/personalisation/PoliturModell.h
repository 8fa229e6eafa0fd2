#pragma once

#include "shell/AppState.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The polish-level page over the application state's settings record: the rows, the level it
/// holds now, and the choice of a level as one assignment of the whole record. Main thread.
class PoliturModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppState* app READ app WRITE setApp NOTIFY appChanged)
    /// The rows in the page's order: stufe, titel, badge, beschreibung, ohneModell, zeitHinweis, symbol.
    Q_PROPERTY(QVariantList zeilen READ zeilen CONSTANT)
    /// The raw value of the level the settings hold; follows every assignment of the record.
    Q_PROPERTY(QString aktuell READ aktuell NOTIFY aktuellChanged)

public:
    using QObject::QObject;

    AppState* app() const { return m_app; }
    void setApp(AppState* app);
    QVariantList zeilen() const;
    QString aktuell() const;

    /// Assigns the record with this level (raw value), also when it is the current one; an unknown
    /// value changes nothing.
    Q_INVOKABLE void waehlen(const QString& stufe);

Q_SIGNALS:
    void appChanged();
    void aktuellChanged();

private:
    QPointer<AppState> m_app;
};

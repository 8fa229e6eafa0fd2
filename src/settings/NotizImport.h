#pragma once

#include "core/NotizStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Reads Markdown or text files as meeting notes, put in front of the notes in one write (the last
/// file first); keeps the status of its last import. Main thread.
class NotizImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The status of the last import, empty before the first.
    Q_PROPERTY(QString stand READ stand NOTIFY standChanged)

public:
    explicit NotizImport(QObject* parent = nullptr);

    /// The notes store written; the program's one until another is set (tests).
    void setAblage(NotizStore* ablage) { m_ablage = ablage; }
    QString stand() const { return m_stand; }

    /// Lets the user choose files (the chooser of `SammelImport`) and reads them.
    Q_INVOKABLE void einlesen();
    /// Reads the files at `pfade`, in this order.
    void einlesenAus(const QStringList& pfade);

Q_SIGNALS:
    void standChanged();

private:
    NotizStore* ablage() const;
    void setStand(const QString& stand);

    QPointer<NotizStore> m_ablage;
    QString m_stand;
};

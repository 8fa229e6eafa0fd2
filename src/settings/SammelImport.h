#pragma once

#include "core/DataStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// Reads one CSV or text file into the dictionary or the snippets, as one write of the list; keeps
/// the status of its last import. Main thread.
class SammelImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged)
    /// The status of the last import, empty before the first.
    Q_PROPERTY(QString stand READ stand NOTIFY standChanged)

public:
    /// The file chooser: a title, the name filters and whether several files may be chosen; the
    /// chosen paths, empty when cancelled. Tests put in their own.
    using Dateiwahl = std::function<QStringList(const QString& titel, const QStringList& filter, bool mehrere)>;

    explicit SammelImport(QObject* parent = nullptr);

    /// The program's chooser (the desktop's file dialog) or, for tests, another one; empty restores it.
    static void setzeDateiwahl(Dateiwahl wahl);
    /// Lets the user choose through the current chooser.
    static QStringList waehlen(const QString& titel, const QStringList& filter, bool mehrere);

    DataStore* store() const { return m_store; }
    void setStore(DataStore* store);
    QString stand() const { return m_stand; }

    /// Lets the user choose a file and reads it into the dictionary (true) or the snippets (false).
    Q_INVOKABLE void einlesen(bool alsWoerterbuch);
    /// Reads the file at `pfad`.
    void einlesenAus(const QString& pfad, bool alsWoerterbuch);

Q_SIGNALS:
    void storeChanged();
    void standChanged();

private:
    void setStand(const QString& stand);

    QPointer<DataStore> m_store;
    QString m_stand;
};

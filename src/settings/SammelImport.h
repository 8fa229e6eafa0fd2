#pragma once

#include "core/DataStore.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// Reads one CSV or text file into the dictionary or the snippets, as one write of the list; keeps
/// the status of its last import. The file is read and worked through off the main thread, with
/// its progress in the status; a file that would make the list larger than it is built for is
/// refused whole. Main thread.
class SammelImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged)
    /// The status of the last import (or the progress of the one under way), empty before the first.
    Q_PROPERTY(QString stand READ stand NOTIFY standChanged)
    /// Whether an import is under way; another starts only after it.
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftChanged)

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
    bool laeuft() const { return m_laeuft; }

    /// Lets the user choose a file and reads it into the dictionary (true) or the snippets (false).
    Q_INVOKABLE void einlesen(bool alsWoerterbuch);
    /// Starts reading the file at `pfad` and returns; `laeuft` until the outcome is in the status.
    void einlesenAus(const QString& pfad, bool alsWoerterbuch);

Q_SIGNALS:
    void storeChanged();
    void standChanged();
    void laeuftChanged();

private:
    struct Gelesen;
    QCoro::Task<void> einlesenLauf(QString pfad, bool alsWoerterbuch);
    /// Puts what the worker read into the store; the status that says how it went.
    QString uebernehmen(const Gelesen& gelesen, bool alsWoerterbuch, const QString& pfad, qsizetype woerterVorher,
                        qsizetype bausteineVorher);
    void setStand(const QString& stand);
    void setLaeuft(bool laeuft);

    QPointer<DataStore> m_store;
    QString m_stand;
    bool m_laeuft = false;
};

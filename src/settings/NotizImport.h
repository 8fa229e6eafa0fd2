#pragma once

#include "core/NotizStore.h"
#include "settings/Importregeln.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Reads Markdown or text files as meeting notes, put in front of the notes in one write (the last
/// file first); keeps the status of its last import. The files are read off the main thread, with
/// the file being read in the status; files that would make the notes file larger than
/// `Importregeln::hoechstNotizen` are refused whole. Main thread.
class NotizImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The status of the last import (or the progress of the one under way), empty before the first.
    Q_PROPERTY(QString stand READ stand NOTIFY standChanged)
    /// Whether an import is under way; another starts only after it.
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftChanged)

public:
    explicit NotizImport(QObject* parent = nullptr);

    /// The notes store written; the program's one until another is set (tests).
    void setAblage(NotizStore* ablage) { m_ablage = ablage; }
    /// The largest notes file an import may make; `Importregeln::hoechstNotizen` until another is set.
    void setGrenze(qint64 bytes) { m_grenze = bytes; }
    QString stand() const { return m_stand; }
    bool laeuft() const { return m_laeuft; }

    /// Lets the user choose files (the chooser of `SammelImport`) and reads them.
    Q_INVOKABLE void einlesen();
    /// Starts reading the files at `pfade`, in this order, and returns; `laeuft` until the outcome
    /// is in the status (once the notes are written).
    void einlesenAus(const QStringList& pfade);

Q_SIGNALS:
    void standChanged();
    void laeuftChanged();

private:
    QCoro::Task<void> einlesenLauf(QStringList pfade);
    NotizStore* ablage() const;
    void setStand(const QString& stand);
    void ende(const QString& stand);

    QPointer<NotizStore> m_ablage;
    qint64 m_grenze = Importregeln::hoechstNotizen;
    QString m_stand;
    bool m_laeuft = false;
};

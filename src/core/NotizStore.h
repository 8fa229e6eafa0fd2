#pragma once

#include "core/ListFile.h"
#include "core/Notiz.h"

#include <QList>
#include <QObject>
#include <QString>

/// The store of all notes, written whole to "notizen.json" after every change. New notes go to the
/// front; the store never sorts. Main thread only.
class NotizStore : public QObject
{
    Q_OBJECT

public:
    /// The program's one store, created (and loaded) on first use, from any thread.
    static NotizStore* geteilt();

    /// A store of its own over the current data folder; the program uses `geteilt()`.
    explicit NotizStore(QObject* parent = nullptr);

    const QList<Notiz>& notizen() const { return m_notizen; }
    /// Replaces the list, signals it and saves it; false when the file could not be written.
    bool setNotizen(QList<Notiz> notizen);

    /// Creates an empty note of this kind, dated now, puts it first and returns it.
    Notiz neu(const QString& art);
    /// Replaces the note with the same id in place; does nothing when there is none.
    void aktualisieren(const Notiz& notiz);
    /// Removes every note with this note's id; saves also when none was found.
    void loeschen(const Notiz& notiz);
    /// Writes the whole list to the notes file. False (and `speichernFehlgeschlagen`) when it could
    /// not be written; the file then stays as it was.
    bool sichern();

Q_SIGNALS:
    void notizenChanged();
    /// The notes file could not be written; `satz` says why, in German.
    void speichernFehlgeschlagen(const QString& satz);

private:
    ListFile m_file{QStringLiteral("notizen.json")};
    QList<Notiz> m_notizen;
};

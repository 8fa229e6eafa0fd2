#pragma once

#include "core/Nachholen.h"
#include "core/Notiz.h"
#include "core/Schreibergebnis.h"
#include "core/Zeitgeber.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

class Arbeitsreihe;
class ListFile;

/// The store of all notes, kept whole in "notizen.json". New notes go to the front; the store
/// never sorts. Main thread only.
///
/// A year of meetings makes that file large (a two-hour transcript is 120,000 characters), so the
/// file is read and written on a thread of the store's own: the program's store reads it after
/// the start (`laden`), and a change is written from a copy of the list, in the order of the
/// changes, a burst of changes as one write. Whatever waits to be written is written before the
/// program ends (`abschliessen`); a write that fails is reported by `speichernFehlgeschlagen`, and
/// what it held waits: the next change writes it, and so does a new try a little later (then less
/// and less often) and quitting.
class NotizStore : public QObject
{
    Q_OBJECT

public:
    enum class Laden {
        jetzt,  ///< the file is read before the constructor returns
        spaeter ///< the file is read in the background once `laden` is called
    };

    /// The program's one store, created on first use from any thread; read once the shell calls
    /// `laden` (after the start), or once anything waits for it (`wennGeladen`).
    static NotizStore* geteilt();

    /// A store of its own over the current data folder, read now; the program uses `geteilt()`.
    explicit NotizStore(QObject* parent = nullptr);
    /// `zeit` times the new tries after a failed write (the real clock when none).
    explicit NotizStore(Laden laden, QObject* parent = nullptr, std::shared_ptr<Zeitgeber> zeit = {});
    /// Writes what waits to be written.
    ~NotizStore() override;

    /// Whether the file has been read. Until then the list holds only what was changed meanwhile,
    /// and those changes are made again on the list read.
    bool geladen() const { return m_ladestand == Ladestand::fertig; }
    /// Starts reading the file in the background; nothing when it has started already.
    void laden();
    /// Runs `tun` at once when the file is read, else once it is (and starts reading it); not
    /// when a `kontext` was given and is gone by then.
    void wennGeladen(QObject* kontext, std::function<void()> tun);

    const QList<Notiz>& notizen() const { return m_notizen; }
    /// The stored note with this id; none when the store holds none.
    const Notiz* finde(const QUuid& id) const;

    /// Replaces the list, signals it and saves it (before the file is read: also the list read).
    void setNotizen(QList<Notiz> notizen);
    /// Puts these notes first, in their order, and saves.
    void voranstellen(const QList<Notiz>& neue);
    /// Creates an empty note of this kind, dated now, puts it first and returns it.
    Notiz neu(const QString& art);
    /// Replaces the note with the same id in place; does nothing when there is none.
    void aktualisieren(const Notiz& notiz);
    /// As `aktualisieren`; a note the store no longer holds is put back in its place by date,
    /// unless the user deleted it (`loeschen`): an editor's text is never written into nothing.
    void bewahren(const Notiz& notiz);
    /// As `aktualisieren`; a note the store no longer holds is put back in its place by date,
    /// also one the user deleted (the user asked for this note again).
    void wiederherstellen(const Notiz& notiz);
    /// The user's deletion: removes every note with this note's id; saves also when none was found.
    void loeschen(const Notiz& notiz);
    /// Removes a note its editor left empty. Unlike the user's deletion, another editor still
    /// open on the note brings it back with its text (`bewahren`).
    void leerEntfernen(const Notiz& notiz);

    /// Writes the list to the notes file in the background (as every change does).
    void sichern();
    /// What `abschliessen` is called for.
    enum class Abschluss {
        beenden, ///< the program or the store ends: a read no change waits for is stopped
        sichern, ///< the program goes on afterwards (the session's end may yet be cancelled)
    };
    /// Blocks until every change made so far is written, trying once more what failed before:
    /// quitting. A failure when something could not be written, else success. When the program
    /// ends, a read still under way is stopped if no change waits for it, so quitting does not
    /// wait for a large file; a later use of the store reads it anew.
    Schreibergebnis abschliessen(Abschluss wofuer = Abschluss::beenden);
    /// Whether changes wait to be written (also after a failed write).
    bool wartet() const { return m_stand > m_gesichert; }
    /// Runs `tun` with the outcome once a write holding every change made so far has ended; at
    /// once when nothing waits. Not when a `kontext` was given and is gone by then.
    void nachDemSchreiben(QObject* kontext, std::function<void(const Schreibergebnis&)> tun);

Q_SIGNALS:
    void notizenChanged();
    /// The file has been read (`geladen`).
    void geladenChanged();
    /// The notes file could not be written; `satz` says why, in German.
    void speichernFehlgeschlagen(const QString& satz);

private:
    enum class Ladestand { nicht, laeuft, fertig };
    struct Postfach;
    using Aenderung = std::function<void(QList<Notiz>&)>;

    // Makes a change on the list, signals it and has it written; before the file is read, the
    // change is also kept to be made again on the list read.
    void aendern(const Aenderung& aenderung);
    // Removes every note with this id (saves also when none was found).
    void entfernen(const QUuid& id);
    // Takes up what the thread reported: the list read, the writes ended.
    void abholen();
    void uebernehmen(QList<Notiz> gelesen);
    void schreibenPlanen();
    void schreibenStarten();
    void geschrieben(quint64 stand, const Schreibergebnis& ergebnis);

    std::shared_ptr<ListFile> m_datei; // used on the thread only
    std::shared_ptr<Postfach> m_post;
    std::unique_ptr<Arbeitsreihe> m_reihe;
    // Stops the read under way (quitting with nothing to write).
    std::shared_ptr<std::atomic<bool>> m_leseAbbruch;

    QList<Notiz> m_notizen;
    Ladestand m_ladestand = Ladestand::nicht;
    QList<Aenderung> m_vorDemLaden;
    // A job for later, dropped when the object it was given for is gone (none given: always run).
    template <typename... Argumente>
    struct Auftrag {
        bool mitKontext = false;
        QPointer<QObject> kontext;
        std::function<void(Argumente...)> tun;
        bool lebt() const { return !mitKontext || kontext; }
    };
    QList<Auftrag<>> m_nachDemLaden;
    QSet<QUuid> m_geloescht;

    // Changes are counted; a write carries the count of the list it was made from.
    quint64 m_stand = 0;
    quint64 m_begonnen = 0;
    quint64 m_erledigt = 0;
    // The count of the last list that reached the file.
    quint64 m_gesichert = 0;
    Nachholen m_nachholen;
    bool m_schreibt = false;
    bool m_geplant = false;
    Schreibergebnis m_letztes;
    struct Warter {
        quint64 stand;
        Auftrag<const Schreibergebnis&> auftrag;
    };
    QList<Warter> m_warter;
};

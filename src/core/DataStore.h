#pragma once

#include "core/ListFile.h"
#include "core/Nachholen.h"
#include "core/Records.h"
#include "core/Statistik.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <optional>

/// The one store of the user's dictionary, snippets, transformers and dictation history, with the
/// folder of kept recordings. Each list is published and written whole to its file after every
/// change. Everything runs on the main thread except where a member says otherwise.
class DataStore : public QObject
{
    Q_OBJECT

public:
    /// The history file keeps the newest this many entries.
    static constexpr qsizetype historyFileLimit = 300;
    /// The audio folder keeps the recordings of the newest this many entries.
    static constexpr qsizetype keptRecordings = 50;

    /// Opens the data folder for the run (`ConfigStore::oeffnen`, the audio folder made safe) and
    /// loads the four lists; a list whose file was read or was missing is written back at once.
    /// `zeit` times the new tries after a failed save (the real clock when none).
    explicit DataStore(QObject* parent = nullptr, std::shared_ptr<Zeitgeber> zeit = {});
    /// Writes what still waits (`abschliessen`).
    ~DataStore() override;

    /// Writes a history entry that still waits, and once more every list whose save failed:
    /// quitting. Success when nothing waits (any more).
    Schreibergebnis abschliessen();
    /// Whether a list waits to be written after a failed save.
    bool wartet() const { return !m_wartend.isEmpty(); }

    /// The lists the polish works with, copied together.
    struct Texte {
        QList<DictEntry> dictionary;
        QList<Snippet> snippets;
        QList<Rule> rules;
    };
    /// Any thread: one consistent copy of the dictionary, snippets and rules, safe against a change
    /// made on the main thread at the same moment.
    Texte texte() const;

    const QList<DictEntry>& dictionary() const { return m_dictionary; }
    const QList<Snippet>& snippets() const { return m_snippets; }
    const QList<Rule>& rules() const { return m_rules; }
    /// Newest first. May hold more than the file keeps until the program ends.
    const QList<HistoryItem>& history() const { return m_history; }

    // Each replaces the list, signals it and writes its file; false (and `speichernFehlgeschlagen`)
    // when the file could not be written. The list in memory holds the change either way, and a
    // list whose save failed is written again: by its next change, a little later, and at quitting.
    bool setDictionary(QList<DictEntry> dictionary);
    bool setSnippets(QList<Snippet> snippets);
    bool setRules(QList<Rule> rules);
    bool setHistory(QList<HistoryItem> history);

    /// Any thread: puts the item first from a later turn of the main loop, then prunes the audio
    /// folder. A reservation of the item's recording ends once the item is in the history.
    void addHistory(HistoryItem item);
    /// Any thread: from a later turn of the main loop, sets both texts of the entry with this id.
    void updateText(QUuid id, QString raw, QString cleaned);
    /// Sets `cleaned` of the entry with this id at once; nothing happens without such an entry.
    void updateCleaned(const QUuid& id, const QString& cleaned);

    /// Deletes the recordings in the audio folder that the newest 50 entries do not name and that
    /// are not reserved. Only files named as the program names recordings are touched
    /// (`isRecordingName`); anything else in the folder stays. Returns the names it could not delete.
    QStringList pruneAudio();

    /// True for the name of a recording or one of its pieces, as the program names them:
    /// "<UUID>.wav", "velmora-teil-<n>-<UUID>.m4a", "nufo-chunk-<n>-<UUID>.m4a".
    static bool isRecordingName(QStringView name);

    /// Any thread: keeps a recording in the audio folder safe from pruning while its take is still
    /// being processed, until `releaseRecording` or until an entry naming it is added.
    void reserveRecording(const QString& fileName);
    void releaseRecording(const QString& fileName);

    /// The folder of kept recordings, a real folder of ours (mode 0700), created on access when
    /// missing. A link in its place is renamed aside first, never followed.
    static QString audioDirectory();

    // Usage statistics over the whole in-memory history, in the user's time zone.
    qint64 wordsTotal() const;
    double secondsTotal() const;
    qint64 wordsPerMinute() const;
    qint64 streakDays() const;
    QList<HistoryDay> historyByDay() const;

Q_SIGNALS:
    void dictionaryChanged();
    void snippetsChanged();
    void rulesChanged();
    /// The history changed in any way; sent after the signal below that tells what changed. Who
    /// follows those needs not follow this one.
    void historyChanged();
    /// The whole history was replaced (`setHistory`, the history deleted).
    void verlaufErsetzt();
    /// One entry was put first (`history().front()`); the others are as they were.
    void eintragHinzugefuegt();
    /// The texts of the entry at `stelle` of `history()` changed; `vorher` is the entry as it was.
    void eintragGeaendert(qsizetype stelle, const HistoryItem& vorher);
    /// A list file could not be written; `satz` says why, in German. Sent at every failed save.
    void speichernFehlgeschlagen(const QString& satz);

private:
    // Replaces one of the lists `texte` copies, under its lock.
    template <typename T>
    void ersetze(QList<T>& liste, QList<T> neu);
    // Tells the observers, then writes the list's file; a failure is reported.
    template <typename T>
    bool publish(const QList<T>& list, void (DataStore::*changed)(), ListFile& file, qsizetype limit = -1);
    // Writes the list's file; a failure is reported and the list waits for a new try.
    template <typename T>
    Schreibergebnis sichere(const QList<T>& list, ListFile& file, qsizetype limit = -1);
    // Writes every list whose save failed.
    Schreibergebnis nachtragen();
    // Tells the observers of a replaced history, then writes its file.
    bool publishHistory();
    // Sets both texts (`raw` only when given) of the entry with this id, tells the observers and
    // writes the file; nothing happens without such an entry.
    void setzeTexte(const QUuid& id, std::optional<QString> raw, const QString& cleaned);
    // Writes the history file now; a failure is reported.
    Schreibergebnis sichereHistory();
    // The first history entry with this id, or the end.
    QList<HistoryItem>::iterator historyEntry(const QUuid& id);
    // What pruning would delete: recordings of the audio folder neither named by the newest 50 nor reserved.
    QStringList unreferencedRecordings() const;
    // Moves those entries into a folder beside the history file that was set aside.
    void keepRecordingsAside(const QString& historyAside);

    ListFile m_dictionaryFile{QStringLiteral("dictionary.json")};
    ListFile m_snippetsFile{QStringLiteral("snippets.json")};
    ListFile m_rulesFile{QStringLiteral("rules.json")};
    ListFile m_historyFile{QStringLiteral("history.json")};

    QList<DictEntry> m_dictionary;
    QList<Snippet> m_snippets;
    QList<Rule> m_rules;
    QList<HistoryItem> m_history;

    mutable QMutex m_reservedMutex;
    mutable QMutex m_texteMutex; // guards writes of the three text lists against `texte` elsewhere
    QSet<QString> m_reserved;
    // A new entry is written a moment after it is added: the other program fetches the pasted text
    // from the clipboard in the turns of the event loop right after the take, and a write that
    // waits for the disk (tens of milliseconds, on a busy disk more) would hold it up.
    QTimer m_historieSpaeter;
    // The audio folder is pruned after that write: a history file that could not be read must
    // first take the recordings it names aside.
    bool m_ausduennenWartet = false;
    // The files whose last save failed.
    QSet<const ListFile*> m_wartend;
    Nachholen m_nachholen;
};

#pragma once

#include "core/ListFile.h"
#include "core/Records.h"
#include "core/Statistik.h"

#include <QFileInfoList>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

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

    /// Loads the four lists; a list whose file was read or was missing is written back at once.
    explicit DataStore(QObject* parent = nullptr);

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

    void setDictionary(QList<DictEntry> dictionary);
    void setSnippets(QList<Snippet> snippets);
    void setRules(QList<Rule> rules);
    void setHistory(QList<HistoryItem> history);

    /// Any thread: puts the item first from a later turn of the main loop, then prunes the audio
    /// folder. A reservation of the item's recording ends once the item is in the history.
    void addHistory(HistoryItem item);
    /// Any thread: from a later turn of the main loop, sets both texts of the entry with this id.
    void updateText(QUuid id, QString raw, QString cleaned);
    /// Sets `cleaned` of the entry with this id at once; nothing happens without such an entry.
    void updateCleaned(const QUuid& id, const QString& cleaned);

    /// Deletes everything in the audio folder that the newest 50 entries do not name and that is
    /// not reserved.
    void pruneAudio();

    /// Any thread: keeps a recording in the audio folder safe from pruning while its take is still
    /// being processed, until `releaseRecording` or until an entry naming it is added.
    void reserveRecording(const QString& fileName);
    void releaseRecording(const QString& fileName);

    /// The folder of kept recordings, created on access when missing.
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
    void historyChanged();

private:
    // Replaces one of the lists `texte` copies, under its lock.
    template <typename T>
    void ersetze(QList<T>& liste, QList<T> neu);
    // Tells the observers, then writes the list's file.
    template <typename T>
    void publish(const QList<T>& list, void (DataStore::*changed)(), ListFile& file, qsizetype limit = -1);
    void publishHistory();
    // The first history entry with this id, or the end.
    QList<HistoryItem>::iterator historyEntry(const QUuid& id);
    // What pruning would delete: entries of the audio folder neither named by the newest 50 nor reserved.
    QFileInfoList unreferencedRecordings() const;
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
};

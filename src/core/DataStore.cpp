#include "core/DataStore.h"

#include <QThread>

#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The user's time zone; UTC when the system names none that is known (TZ set to a zone without data).
QTimeZone userZone()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

// A list whose file was read, or did not exist, is written back at once: a missing file appears
// holding an empty array, and an overlong history file is cut. An unreadable file is left alone.
template <typename T>
QList<T> loadList(ListFile& file, qsizetype limit = -1)
{
    QList<T> list = file.load<T>();
    if (file.state() != ListFile::State::unreadable)
        file.save(list, limit);
    return list;
}

} // namespace

DataStore::DataStore(QObject* parent)
    : QObject(parent)
{
    m_dictionary = loadList<DictEntry>(m_dictionaryFile);
    m_snippets = loadList<Snippet>(m_snippetsFile);
    m_rules = loadList<Rule>(m_rulesFile);
    m_history = loadList<HistoryItem>(m_historyFile, historyFileLimit);
}

template <typename T>
void DataStore::publish(const QList<T>& list, void (DataStore::*changed)(), ListFile& file, qsizetype limit)
{
    Q_EMIT(this->*changed)();
    file.save(list, limit);
}

DataStore::Texte DataStore::texte() const
{
    const QMutexLocker lock(&m_texteMutex);
    return {m_dictionary, m_snippets, m_rules};
}

template <typename T>
void DataStore::ersetze(QList<T>& liste, QList<T> neu)
{
    // The main thread reads the lists without the lock: it must also be the only writer.
    Q_ASSERT(QThread::currentThread() == thread());
    const QMutexLocker lock(&m_texteMutex);
    liste = std::move(neu);
}

void DataStore::setDictionary(QList<DictEntry> dictionary)
{
    ersetze(m_dictionary, std::move(dictionary));
    publish(m_dictionary, &DataStore::dictionaryChanged, m_dictionaryFile);
}

void DataStore::setSnippets(QList<Snippet> snippets)
{
    ersetze(m_snippets, std::move(snippets));
    publish(m_snippets, &DataStore::snippetsChanged, m_snippetsFile);
}

void DataStore::setRules(QList<Rule> rules)
{
    ersetze(m_rules, std::move(rules));
    publish(m_rules, &DataStore::rulesChanged, m_rulesFile);
}

void DataStore::setHistory(QList<HistoryItem> history)
{
    m_history = std::move(history);
    publishHistory();
}

void DataStore::publishHistory()
{
    publish(m_history, &DataStore::historyChanged, m_historyFile, historyFileLimit);
    // The recordings of a history file that could not be read stay with it, out of pruning's reach.
    if (const QString aside = m_historyFile.keptAside(); !aside.isEmpty())
        keepRecordingsAside(aside);
}

void DataStore::addHistory(HistoryItem item)
{
    QMetaObject::invokeMethod(
        this,
        [this, item = std::move(item)]() mutable {
            const QString recording = item.audioFile;
            m_history.prepend(std::move(item));
            publishHistory();
            releaseRecording(recording);
            pruneAudio();
        },
        Qt::QueuedConnection);
}

void DataStore::updateText(QUuid id, QString raw, QString cleaned)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, raw = std::move(raw), cleaned = std::move(cleaned)]() mutable {
            const auto it = historyEntry(id);
            if (it == m_history.end())
                return;
            it->raw = std::move(raw);
            it->cleaned = std::move(cleaned);
            publishHistory();
        },
        Qt::QueuedConnection);
}

void DataStore::updateCleaned(const QUuid& id, const QString& cleaned)
{
    const auto it = historyEntry(id);
    if (it == m_history.end())
        return;
    it->cleaned = cleaned;
    publishHistory();
}

QList<HistoryItem>::iterator DataStore::historyEntry(const QUuid& id)
{
    return std::find_if(m_history.begin(), m_history.end(), [&id](const HistoryItem& item) { return item.id == id; });
}

QFileInfoList DataStore::unreferencedRecordings() const
{
    QSet<QString> keep;
    for (const HistoryItem& item : m_history.first(std::min(keptRecordings, m_history.size()))) {
        if (!item.audioFile.isEmpty())
            keep.insert(item.audioFile);
    }
    {
        const QMutexLocker lock(&m_reservedMutex);
        keep.unite(m_reserved);
    }

    QFileInfoList unreferenced =
        QDir(audioDirectory()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    unreferenced.removeIf([&keep](const QFileInfo& entry) { return keep.contains(entry.fileName()); });
    return unreferenced;
}

void DataStore::pruneAudio()
{
    for (const QFileInfo& entry : unreferencedRecordings()) {
        // A failed deletion is skipped; the next prune tries again.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void DataStore::keepRecordingsAside(const QString& historyAside)
{
    const QFileInfo aside(historyAside);
    const QString folder = aside.dir().filePath(aside.completeBaseName() + u"-audio"_s);
    const QFileInfoList recordings = unreferencedRecordings();
    if (recordings.isEmpty() || !QDir().mkpath(folder))
        return;
    for (const QFileInfo& entry : recordings)
        QDir().rename(entry.filePath(), folder + u'/' + entry.fileName());
}

void DataStore::reserveRecording(const QString& fileName)
{
    const QMutexLocker lock(&m_reservedMutex);
    m_reserved.insert(fileName);
}

void DataStore::releaseRecording(const QString& fileName)
{
    const QMutexLocker lock(&m_reservedMutex);
    m_reserved.remove(fileName);
}

QString DataStore::audioDirectory()
{
    QString path = ConfigStore::directory() + u"/audio"_s;
    QDir().mkpath(path);
    return path;
}

qint64 DataStore::wordsTotal() const
{
    return Statistik::wordsTotal(m_history);
}

double DataStore::secondsTotal() const
{
    return Statistik::secondsTotal(m_history);
}

qint64 DataStore::wordsPerMinute() const
{
    return Statistik::wordsPerMinute(m_history);
}

qint64 DataStore::streakDays() const
{
    return Statistik::streakDays(m_history, QDateTime::currentDateTime(), userZone());
}

QList<HistoryDay> DataStore::historyByDay() const
{
    return Statistik::historyByDay(m_history, userZone());
}

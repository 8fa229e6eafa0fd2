#include "core/DataStore.h"

#include <QThread>

#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How long after a new history entry its file is written.
constexpr int historieSpaeterMs = 300;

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

DataStore::DataStore(QObject* parent, std::shared_ptr<Zeitgeber> zeit)
    : QObject(parent)
    , m_nachholen(std::move(zeit), this, [this] { nachtragen(); })
{
    // Before the first load and save of the run: nothing saves in the folder yet.
    ConfigStore::oeffnen();
    audioDirectory();
    m_dictionary = loadList<DictEntry>(m_dictionaryFile);
    m_snippets = loadList<Snippet>(m_snippetsFile);
    m_rules = loadList<Rule>(m_rulesFile);
    m_history = loadList<HistoryItem>(m_historyFile, historyFileLimit);

    m_historieSpaeter.setSingleShot(true);
    m_historieSpaeter.setInterval(historieSpaeterMs);
    connect(&m_historieSpaeter, &QTimer::timeout, this, &DataStore::sichereHistory);
    // Quitting writes what waits, whether or not the store outlives the event loop.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &DataStore::abschliessen);
    }
}

DataStore::~DataStore()
{
    abschliessen();
}

Schreibergebnis DataStore::abschliessen()
{
    Schreibergebnis ergebnis;
    // The history as well when its file waits only for its moment.
    if (m_historieSpaeter.isActive())
        ergebnis = sichereHistory();
    if (const Schreibergebnis rest = nachtragen(); !rest)
        ergebnis = rest;
    return wartet() ? ergebnis : Schreibergebnis();
}

template <typename T>
Schreibergebnis DataStore::sichere(const QList<T>& list, ListFile& file, qsizetype limit)
{
    const Schreibergebnis ergebnis = file.save(list, limit);
    if (ergebnis) {
        m_wartend.remove(&file);
        if (m_wartend.isEmpty())
            m_nachholen.gelungen();
    } else {
        m_wartend.insert(&file);
        Q_EMIT speichernFehlgeschlagen(ergebnis.satz());
        // One new try for every list that waits.
        if (!m_nachholen.geplant())
            m_nachholen.fehlgeschlagen();
    }
    return ergebnis;
}

Schreibergebnis DataStore::nachtragen()
{
    Schreibergebnis ergebnis;
    const auto merke = [&ergebnis](const Schreibergebnis& e) {
        if (!e)
            ergebnis = e;
    };
    if (m_wartend.contains(&m_dictionaryFile))
        merke(sichere(m_dictionary, m_dictionaryFile));
    if (m_wartend.contains(&m_snippetsFile))
        merke(sichere(m_snippets, m_snippetsFile));
    if (m_wartend.contains(&m_rulesFile))
        merke(sichere(m_rules, m_rulesFile));
    if (m_wartend.contains(&m_historyFile))
        merke(sichereHistory());
    return ergebnis;
}

template <typename T>
bool DataStore::publish(const QList<T>& list, void (DataStore::*changed)(), ListFile& file, qsizetype limit)
{
    Q_EMIT(this->*changed)();
    return sichere(list, file, limit).ok();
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

bool DataStore::setDictionary(QList<DictEntry> dictionary)
{
    ersetze(m_dictionary, std::move(dictionary));
    return publish(m_dictionary, &DataStore::dictionaryChanged, m_dictionaryFile);
}

bool DataStore::setSnippets(QList<Snippet> snippets)
{
    ersetze(m_snippets, std::move(snippets));
    return publish(m_snippets, &DataStore::snippetsChanged, m_snippetsFile);
}

bool DataStore::setRules(QList<Rule> rules)
{
    ersetze(m_rules, std::move(rules));
    return publish(m_rules, &DataStore::rulesChanged, m_rulesFile);
}

bool DataStore::setHistory(QList<HistoryItem> history)
{
    m_history = std::move(history);
    return publishHistory();
}

bool DataStore::publishHistory()
{
    Q_EMIT verlaufErsetzt();
    Q_EMIT historyChanged();
    return sichereHistory().ok();
}

Schreibergebnis DataStore::sichereHistory()
{
    // A write now includes what waited.
    m_historieSpaeter.stop();
    const Schreibergebnis ergebnis = sichere(m_history, m_historyFile, historyFileLimit);
    // The recordings of a history file that could not be read stay with it, out of pruning's reach.
    if (const QString aside = m_historyFile.keptAside(); !aside.isEmpty())
        keepRecordingsAside(aside);
    if (std::exchange(m_ausduennenWartet, false))
        pruneAudio();
    return ergebnis;
}

void DataStore::addHistory(HistoryItem item)
{
    QMetaObject::invokeMethod(
        this,
        [this, item = std::move(item)]() mutable {
            const QString recording = item.audioFile;
            m_history.prepend(std::move(item));
            Q_EMIT eintragHinzugefuegt();
            Q_EMIT historyChanged();
            releaseRecording(recording);
            m_ausduennenWartet = true;
            m_historieSpaeter.start();
        },
        Qt::QueuedConnection);
}

void DataStore::updateText(QUuid id, QString raw, QString cleaned)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, raw = std::move(raw), cleaned = std::move(cleaned)]() mutable {
            setzeTexte(id, std::move(raw), cleaned);
        },
        Qt::QueuedConnection);
}

void DataStore::updateCleaned(const QUuid& id, const QString& cleaned)
{
    setzeTexte(id, std::nullopt, cleaned);
}

void DataStore::setzeTexte(const QUuid& id, std::optional<QString> raw, const QString& cleaned)
{
    const auto it = historyEntry(id);
    if (it == m_history.end())
        return;
    const HistoryItem vorher = *it;
    if (raw)
        it->raw = std::move(*raw);
    it->cleaned = cleaned;
    // A text ends the failure: what failed is no longer the entry's state.
    if (!cleaned.trimmed().isEmpty())
        it->error.clear();
    Q_EMIT eintragGeaendert(it - m_history.begin(), vorher);
    Q_EMIT historyChanged();
    sichereHistory();
}

QList<HistoryItem>::iterator DataStore::historyEntry(const QUuid& id)
{
    return std::find_if(m_history.begin(), m_history.end(), [&id](const HistoryItem& item) { return item.id == id; });
}

bool DataStore::isRecordingName(QStringView name)
{
    // The session names a take after its id; the recorder and the splitter number their pieces.
    static const QString uuid = u"[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"_s;
    static const QRegularExpression muster(u"^(?:"_s + uuid + uR"(\.wav|(?:velmora-teil|nufo-chunk)-[0-9]+-)"_s + uuid
                                           + uR"(\.m4a)$)"_s);
    return muster.match(name).hasMatch();
}

QStringList DataStore::unreferencedRecordings() const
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

    QStringList unreferenced =
        QDir(audioDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    unreferenced.removeIf([&keep](const QString& name) { return !isRecordingName(name) || keep.contains(name); });
    return unreferenced;
}

QStringList DataStore::pruneAudio()
{
    const QStringList unreferenced = unreferencedRecordings();
    if (unreferenced.isEmpty())
        return {};
    // Deleted through the folder itself: should a link take its place meanwhile, nothing it leads
    // to is touched.
    const int ordner =
        ::open(QFile::encodeName(audioDirectory()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0)
        return unreferenced;
    QStringList uebrig;
    for (const QString& name : unreferenced) {
        const QByteArray eintrag = QFile::encodeName(name);
        struct stat info {
        };
        // A folder is no recording, whatever its name. A failed deletion is tried again next time.
        if (::fstatat(ordner, eintrag.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode))
            continue;
        if (::unlinkat(ordner, eintrag.constData(), 0) != 0 && errno != ENOENT)
            uebrig.append(name);
    }
    ::close(ordner);
    return uebrig;
}

void DataStore::keepRecordingsAside(const QString& historyAside)
{
    const QFileInfo aside(historyAside);
    const QString folder = aside.dir().filePath(aside.completeBaseName() + u"-audio"_s);
    const QStringList recordings = unreferencedRecordings();
    if (recordings.isEmpty() || !files::makePrivateDirectory(folder))
        return;
    const QString audio = audioDirectory();
    for (const QString& name : recordings)
        QDir().rename(audio + u'/' + name, folder + u'/' + name);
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
    // Pruning deletes in this folder: it must be ours, never one a link leads to. The link is kept
    // under another name, what it leads to left as it is.
    struct stat info {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode))
        files::keepAside(path);
    files::makePrivateDirectory(path);
    files::tightenDirectory(path);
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
    return Statistik::streakDays(m_history, QDateTime::currentDateTime(), Statistik::zoneDesNutzers());
}

QList<HistoryDay> DataStore::historyByDay() const
{
    return Statistik::historyByDay(m_history, Statistik::zoneDesNutzers());
}

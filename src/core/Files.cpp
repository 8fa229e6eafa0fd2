#include "core/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {

namespace {

// Renames without replacing anything at `to`, also a link that leads nowhere.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link takes the new name only when it is free.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// What a file written piece by piece collects before it goes to the system.
constexpr qsizetype kBlock = qsizetype(1) << 20;

Schreibergebnis allesSchreiben(int descriptor, const char* rest, qsizetype offen)
{
    while (offen > 0) {
        const ssize_t geschrieben = ::write(descriptor, rest, static_cast<size_t>(offen));
        if (geschrieben < 0) {
            if (errno == EINTR)
                continue;
            return Schreibergebnis::fehlgeschlagen(errno);
        }
        // A short write is followed by another, which then names the cause (a full disk).
        rest += geschrieben;
        offen -= geschrieben;
    }
    return {};
}

} // namespace

bool makePrivateDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(path).isDir(); // also true when another thread created it meanwhile
}

bool tightenDirectory(const QString& path)
{
    // Checked and changed through one descriptor of the folder itself, never through a link.
    const int ordner = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0)
        return false;
    struct stat info {
    };
    const bool eng = ::fstat(ordner, &info) == 0
                     && ((info.st_mode & 077) == 0 || ::fchmod(ordner, 0700) == 0);
    ::close(ordner);
    return eng;
}

QString temporaryDirectory()
{
    const QString path = QDir::tempPath() + u"/velmora-"_s + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // The temporary folder is shared with every user: trust the folder only when it is our own
    // real folder (not a link), and keep it closed to others. Checked and changed through one
    // descriptor, so it cannot be swapped in between.
    const int ordner = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0)
        return {};
    struct stat info {
    };
    const bool eigen = ::fstat(ordner, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
                       && ((info.st_mode & 0777) == 0700 || ::fchmod(ordner, 0700) == 0);
    ::close(ordner);
    if (!eigen)
        return {};
    return path;
}

Schreibergebnis writeAndSync(int descriptor, const QByteArray& bytes)
{
    if (const Schreibergebnis ergebnis = allesSchreiben(descriptor, bytes.constData(), bytes.size()); !ergebnis)
        return ergebnis;
    // Some file systems report a full disk only when the data reach it.
    if (::fsync(descriptor) != 0)
        return Schreibergebnis::fehlgeschlagen(errno);
    return {};
}

Schreibergebnis writeAtomically(const QString& path, const QByteArray& bytes)
{
    AtomareDatei datei(path);
    datei.schreiben(bytes);
    return datei.abschliessen();
}


AtomareDatei::AtomareDatei(const QString& path)
    : m_ziel(QFile::encodeName(path))
    // The pattern QSaveFile used too, so one rule finds the leftovers of both.
    , m_temporaer(m_ziel + ".XXXXXX")
{
    // Qt's QSaveFile is not used: its commit misses a failed final flush of buffered data (a small
    // file on a full disk ends up empty, reported as saved), and it writes through a link.
    m_datei = ::mkostemp(m_temporaer.data(), O_CLOEXEC);
    if (m_datei < 0)
        m_ergebnis = Schreibergebnis::fehlgeschlagen(errno);
    else if (::fchmod(m_datei, 0600) != 0)
        m_ergebnis = Schreibergebnis::fehlgeschlagen(errno);
}

AtomareDatei::~AtomareDatei()
{
    if (m_datei >= 0) {
        ::close(m_datei);
        ::unlink(m_temporaer.constData());
    }
}

bool AtomareDatei::schreiben(QByteArrayView bytes)
{
    if (!m_ergebnis)
        return false;
    if (m_puffer.size() + bytes.size() > kBlock && !leeren())
        return false;
    if (bytes.size() >= kBlock) {
        m_ergebnis = allesSchreiben(m_datei, bytes.data(), bytes.size());
        return m_ergebnis.ok();
    }
    if (m_puffer.capacity() < kBlock)
        m_puffer.reserve(kBlock);
    m_puffer.append(bytes);
    return true;
}

bool AtomareDatei::leeren()
{
    if (m_ergebnis && !m_puffer.isEmpty())
        m_ergebnis = allesSchreiben(m_datei, m_puffer.constData(), m_puffer.size());
    m_puffer.clear();
    return m_ergebnis.ok();
}

Schreibergebnis AtomareDatei::abschliessen()
{
    if (m_datei < 0)
        return m_ergebnis;
    // Some file systems report a full disk only when the data reach it.
    if (leeren() && ::fsync(m_datei) != 0)
        m_ergebnis = Schreibergebnis::fehlgeschlagen(errno);
    // Closing may report what the write left unsaid (on network file systems).
    if (::close(m_datei) != 0 && m_ergebnis && errno != EINTR)
        m_ergebnis = Schreibergebnis::fehlgeschlagen(errno);
    m_datei = -1;
    if (m_ergebnis && ::rename(m_temporaer.constData(), m_ziel.constData()) != 0)
        m_ergebnis = Schreibergebnis::fehlgeschlagen(errno);
    // The folder is not synced: after a power cut it shows the old file or the new one, whole
    // either way, and syncing it too would cost every save about a fifth more time.
    if (!m_ergebnis)
        ::unlink(m_temporaer.constData());
    return m_ergebnis;
}

namespace {

// Offers `legen` the names beside `path` a file kept aside takes, in order, until it takes one
// (true) or fails for another reason than a name already taken. The name taken, or empty with
// `errno` telling why.
QString unterFreiemNamen(const QString& path, const std::function<bool(const QByteArray&)>& legen)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString stem = info.dir().filePath(info.completeBaseName() + u".unlesbar-"_s + stamp);
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString candidate = attempt == 1 ? stem + suffix : stem + u'-' + QString::number(attempt) + suffix;
        if (legen(QFile::encodeName(candidate)))
            return candidate;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

// Creates the file `name`, which must not exist yet (nor a link of that name), holding `bytes`.
bool neueDatei(const QByteArray& name, const QByteArray& bytes)
{
    const int datei = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (datei < 0)
        return false;
    const Schreibergebnis ergebnis = writeAndSync(datei, bytes);
    if (::close(datei) == 0 && ergebnis)
        return true;
    // An incomplete copy is no copy.
    ::unlink(name.constData());
    errno = ergebnis.fehlernummer() != 0 ? ergebnis.fehlernummer() : EIO;
    return false;
}

} // namespace

QString keepAside(const QString& path)
{
    const QByteArray von = QFile::encodeName(path);
    return unterFreiemNamen(path, [&von](const QByteArray& name) { return renameNoReplace(von, name); });
}

QString keepCopyAside(const QString& path, const QByteArray& bytes)
{
    return unterFreiemNamen(path, [&bytes](const QByteArray& name) { return neueDatei(name, bytes); });
}

bool isPlainText(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return false;
    // Stateless: a sequence cut off at the end is an error too, not a start kept for more bytes.
    QStringDecoder pruefer(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = pruefer(bytes);
    return !pruefer.hasError();
}

QString anzeigePfad(const QString& path)
{
    QString pfad = QDir::cleanPath(path);
    const QString heim = QDir::cleanPath(QDir::homePath());
    if (pfad == heim || pfad.startsWith(heim + u'/'))
        pfad = u'~' + pfad.mid(heim.size());
    return pfad;
}

bool entryExists(const QString& path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::optional<QByteArray> readPlainFile(const QString& path, const std::atomic<bool>* abbruch)
{
    // Not blocking either: something planted in the file's place (a pipe) must not stall the reader.
    const int datei =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (datei < 0)
        return std::nullopt;
    const auto schliessen = qScopeGuard([datei] { ::close(datei); });
    struct stat info {
    };
    if (::fstat(datei, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Blocks of a few megabytes: a year of meeting notes is a file of a hundred, and a read that
    // is no longer wanted ends after the block under way.
    constexpr qsizetype block = 4 << 20;
    QByteArray inhalt;
    inhalt.reserve(qsizetype(info.st_size) + 1);
    for (;;) {
        if (abbruch && *abbruch)
            return std::nullopt;
        // Within the room reserved for the file's size; a file that grew meanwhile grows the block.
        const qsizetype bisher = inhalt.size();
        const qsizetype frei = inhalt.capacity() - bisher;
        const qsizetype diesmal = frei > 0 ? std::min(block, frei) : block;
        inhalt.resize(bisher + diesmal);
        const ssize_t n = ::read(datei, inhalt.data() + bisher, size_t(diesmal));
        if (n < 0 && errno == EINTR) {
            inhalt.resize(bisher);
            continue;
        }
        if (n < 0)
            return std::nullopt;
        inhalt.resize(bisher + n);
        if (n == 0)
            return inhalt;
    }
}

bool isTemporaryLeftover(QStringView name)
{
    static const QRegularExpression muster(uR"(^.+\.(json|conf)\.[A-Za-z0-9]{6}$)"_s);
    return muster.match(name).hasMatch();
}

void removeTemporaryLeftovers(const QString& folder)
{
    const int ordner = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0)
        return;
    DIR* eintraege = ::fdopendir(ordner);
    if (!eintraege) {
        ::close(ordner);
        return;
    }
    while (const dirent* eintrag = ::readdir(eintraege)) {
        if (!isTemporaryLeftover(QFile::decodeName(eintrag->d_name)))
            continue;
        // Plain files only: a link or folder of that name is not a save's leftover.
        struct stat info {
        };
        if (::fstatat(ordner, eintrag->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(ordner, eintrag->d_name, 0);
    }
    ::closedir(eintraege); // closes `ordner` too
}

bool isPlainFileName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(u'\0'));
}

std::optional<QString> keineDatei(const QString& path, const QString& name)
{
    const QString genannt = u"„"_s + name + u"“"_s;
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return genannt + u" gibt es nicht."_s;
        if (errno == EACCES)
            return genannt + u" darf nicht gelesen werden."_s;
        return genannt + u" lässt sich nicht öffnen."_s;
    }
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    if (S_ISDIR(info.st_mode))
        return genannt + u" ist ein Ordner, keine Datei."_s;
    if (S_ISFIFO(info.st_mode))
        return genannt + u" ist eine Pipe, keine Datei."_s;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return genannt + u" ist ein Gerät, keine Datei."_s;
    return genannt + u" ist keine gewöhnliche Datei."_s;
}

} // namespace files

#include "core/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {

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

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the still unnamed temporary file, before it replaces the old one.
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString keepAside(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString stem = info.dir().filePath(info.completeBaseName() + u".unlesbar-"_s + stamp);
    const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString candidate = attempt == 1 ? stem + suffix : stem + u'-' + QString::number(attempt) + suffix;
        if (QFileInfo::exists(candidate))
            continue;
        return QFile::rename(path, candidate) ? candidate : QString();
    }
    return {};
}

bool isPlainFileName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(u'\0'));
}

} // namespace files

#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TempHome::TempHome()
{
    for (const QByteArray& name : {QByteArray("XDG_DATA_HOME"), QByteArray("XDG_CONFIG_HOME"),
                                   QByteArray("XDG_CACHE_HOME"), QByteArray("TMPDIR")}) {
        m_saved[name] = qEnvironmentVariableIsSet(name.constData())
                            ? std::optional<QByteArray>(qgetenv(name.constData()))
                            : std::nullopt;
    }
    QDir(m_dir.path()).mkpath(u"share"_s);
    QDir(m_dir.path()).mkpath(u"config"_s);
    QDir(m_dir.path()).mkpath(u"cache"_s);
    QDir(m_dir.path()).mkpath(u"tmp"_s);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"share"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(u"config"_s)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(u"cache"_s)));
    // Temporary files too, so that tests running side by side never see each other's.
    qputenv("TMPDIR", QFile::encodeName(m_dir.filePath(u"tmp"_s)));
}

TempHome::~TempHome()
{
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QString TempHome::dataHome() const
{
    return m_dir.filePath(u"share"_s);
}

QString TempHome::configHome() const
{
    return m_dir.filePath(u"config"_s);
}

QString TempHome::data(const QString& relative) const
{
    const QString folder = dataHome() + u"/Nufo"_s;
    return relative.isEmpty() ? folder : folder + u'/' + relative;
}

void TempHome::write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

QByteArray TempHome::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int TempHome::mode(const QString& path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

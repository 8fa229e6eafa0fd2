#include "platform/linux/ProcProzesse.h"

#include "core/ImHintergrund.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

/// Reads a small file of a process (its `comm` is at most 16 bytes); empty when unreadable.
QByteArray liesKlein(int ordner, const char* name)
{
    const int datei = openat(ordner, name, O_RDONLY | O_CLOEXEC);
    if (datei < 0)
        return {};
    char puffer[64];
    const ssize_t gelesen = read(datei, puffer, sizeof puffer);
    close(datei);
    return gelesen > 0 ? QByteArray(puffer, gelesen) : QByteArray();
}

/// The file name of the process's executable, without its folder.
QString programmVon(int ordner)
{
    char ziel[4096];
    const ssize_t laenge = readlinkat(ordner, "exe", ziel, sizeof ziel);
    if (laenge <= 0 || laenge == ssize_t(sizeof ziel))
        return {};
    QByteArray pfad(ziel, laenge);
    // A program replaced on disk while it runs (an update) still is that program.
    static constexpr char geloescht[] = " (deleted)";
    if (pfad.endsWith(geloescht))
        pfad.chop(qsizetype(sizeof geloescht - 1));
    return QFile::decodeName(pfad.mid(pfad.lastIndexOf('/') + 1));
}

} // namespace

QList<Prozess> ProcProzesse::laufende()
{
    QList<Prozess> prozesse;
    const std::unique_ptr<DIR, int (*)(DIR*)> wurzel(opendir("/proc"), closedir);
    if (!wurzel)
        return prozesse;
    const uid_t benutzer = geteuid();
    while (const dirent* eintrag = readdir(wurzel.get())) {
        char* ende = nullptr;
        const long long pid = std::strtoll(eintrag->d_name, &ende, 10);
        if (pid <= 0 || *ende != '\0')
            continue;
        // A process's folder belongs to the user it runs as.
        const int ordner = openat(dirfd(wurzel.get()), eintrag->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (ordner < 0)
            continue; // ended meanwhile
        struct stat merkmale {
        };
        QByteArray name;
        if (fstat(ordner, &merkmale) == 0 && merkmale.st_uid == benutzer)
            name = liesKlein(ordner, "comm");
        // An ended process's comm reads as nothing.
        if (name.endsWith('\n'))
            name.chop(1);
        if (!name.isEmpty())
            prozesse.append({pid, QString::fromUtf8(name), programmVon(ordner)});
        close(ordner);
    }
    return prozesse;
}

QCoro::Task<QList<Prozess>> ProcProzesse::frage()
{
    // Handed on, not awaited here: this compiler destroys a lambda that is a temporary of a
    // co_await expression twice.
    return imHintergrund([] { return ProcProzesse().laufende(); });
}

#include "core/Beiseite.h"

#include "core/Files.h"
#include "core/MainThread.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

Beiseite* Beiseite::geteilt()
{
    static Beiseite* const instance = [] {
        auto* beiseite = new Beiseite;
        moveToMainThread(beiseite);
        return beiseite;
    }();
    return instance;
}

void Beiseite::melden(const QString& datei, const QString& kopie)
{
    Q_EMIT geteilt()->beiseiteGelegt(datei, kopie);
}

QString Beiseite::satz(const QString& datei, const QString& kopie)
{
    const QFileInfo neu(kopie);
    return u"„"_s + QFileInfo(datei).fileName() + u"“ ließ sich nicht lesen und liegt jetzt beiseite als „"_s
           + neu.fileName() + u"“ in "_s + files::anzeigePfad(neu.absolutePath()) + u"."_s;
}

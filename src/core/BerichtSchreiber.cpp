#include "core/BerichtSchreiber.h"

#include "core/Files.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString BerichtSchreiber::dateiname(Bericht bericht)
{
    switch (bericht) {
    case Bericht::politur:
        return u"velmora-politur.txt"_s;
    case Bericht::erkennung:
        return u"velmora-erkennung.txt"_s;
    case Bericht::selbsttest:
        return u"velmora-selbsttest.txt"_s;
    case Bericht::kalender:
        return u"velmora-kalender.txt"_s;
    case Bericht::titel:
        return u"velmora-titel.txt"_s;
    }
    return {};
}

QString BerichtSchreiber::pfad(Bericht bericht)
{
    // Empty when the temporary folder does not exist: a bare name would land in the working folder.
    const QString ordner = QDir::tempPath();
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(dateiname(bericht));
}

bool BerichtSchreiber::schreiben(Bericht bericht, const QString& text)
{
    const QString ziel = pfad(bericht);
    if (ziel.isEmpty())
        return false;
    // Not QSaveFile: it writes through a link planted under the report's name in the shared folder.
    return files::writeAtomically(ziel, text.toUtf8()).ok();
}

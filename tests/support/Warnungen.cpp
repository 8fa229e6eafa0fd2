#include "support/Warnungen.h"

#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace {

QMutex schloss;
QStringList gesammelt;
QtMessageHandler vorher = nullptr;

void nimm(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtWarningMsg) {
        const QMutexLocker sperre(&schloss);
        gesammelt.append(text);
    }
    if (vorher)
        vorher(typ, kontext, text);
}

} // namespace

Warnungen::Warnungen()
{
    {
        const QMutexLocker sperre(&schloss);
        gesammelt.clear();
    }
    vorher = qInstallMessageHandler(&nimm);
}

Warnungen::~Warnungen()
{
    qInstallMessageHandler(vorher);
}

QStringList Warnungen::alle()
{
    const QMutexLocker sperre(&schloss);
    return gesammelt;
}

QStringList Warnungen::ausQml()
{
    // The views' files live in the program's modules, under "qrc:/Velmora/".
    return alle().filter(u"qrc:/Velmora/"_s);
}

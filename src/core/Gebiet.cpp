#include "core/Gebiet.h"

const QLocale& gebiet::deutsch()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString gebiet::anzahl(qint64 anzahl, const QString& einzahl, const QString& mehrzahl, Ziffern ziffern)
{
    const QString zahl = ziffern == Ziffern::gruppiert ? deutsch().toString(anzahl) : QString::number(anzahl);
    return zahl + u' ' + (anzahl == 1 ? einzahl : mehrzahl);
}

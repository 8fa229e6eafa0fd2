#include "core/Gebiet.h"

const QLocale& gebiet::deutsch()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

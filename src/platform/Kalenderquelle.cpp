#include "platform/Kalenderquelle.h"

Kalenderquelle::~Kalenderquelle() = default;

bool Kalenderquelle::ueberlappt(const Kalendereintrag& eintrag, const QDateTime& von, const QDateTime& bis)
{
    if (!eintrag.start)
        return false;
    const QDateTime& start = *eintrag.start;
    if (eintrag.ende && *eintrag.ende > start)
        return start < bis && *eintrag.ende > von;
    return von <= start && start < bis;
}

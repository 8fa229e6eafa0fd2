#include "core/TastenPause.h"

TastenPause* TastenPause::geteilt()
{
    static TastenPause* const pause = new TastenPause;
    return pause;
}

void TastenPause::halten(const void* halter)
{
    const bool vorher = aktiv();
    m_halter.insert(halter);
    if (!vorher)
        Q_EMIT geaendert(true);
}

void TastenPause::loslassen(const void* halter)
{
    if (!m_halter.remove(halter) || aktiv())
        return;
    Q_EMIT geaendert(false);
}

#include "service/Sitzungsmelder.h"

#include "core/MainThread.h"

Sitzungsmelder* Sitzungsmelder::geteilt()
{
    static Sitzungsmelder* const instanz = [] {
        auto* melder = new Sitzungsmelder;
        moveToMainThread(melder);
        return melder;
    }();
    return instanz;
}

void Sitzungsmelder::melden(bool angemeldet)
{
    if (angemeldet == m_zuletzt)
        return;
    m_zuletzt = angemeldet;
    Q_EMIT angemeldetChanged();
}

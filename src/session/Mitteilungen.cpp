#include "session/Mitteilungen.h"

#include "core/MainThread.h"

Mitteilungen* Mitteilungen::geteilt()
{
    static Mitteilungen* const instanz = [] {
        auto* m = new Mitteilungen;
        moveToMainThread(m);
        return m;
    }();
    return instanz;
}

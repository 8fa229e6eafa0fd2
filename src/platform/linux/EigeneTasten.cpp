#include "platform/linux/EigeneTasten.h"

#include <QElapsedTimer>

#include <deque>

namespace {

struct Notiz {
    unsigned int keyCode;
    qint64 zeit;
};

constexpr qint64 gueltigMs = 2000;

std::deque<Notiz>& notizen()
{
    static std::deque<Notiz> n;
    return n;
}

qint64 jetzt()
{
    static QElapsedTimer uhr = [] {
        QElapsedTimer u;
        u.start();
        return u;
    }();
    return uhr.elapsed();
}

} // namespace

namespace eigeneTasten {

void gesendet(unsigned int x11KeyCode)
{
    notizen().push_back({x11KeyCode, jetzt()});
}

bool istEigene(unsigned int x11KeyCode, bool vonXTest)
{
    auto& n = notizen();
    const qint64 t = jetzt();
    while (!n.empty() && t - n.front().zeit > gueltigMs)
        n.pop_front();
    if (!vonXTest)
        return false;
    for (auto it = n.begin(); it != n.end(); ++it) {
        if (it->keyCode == x11KeyCode) {
            n.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace eigeneTasten

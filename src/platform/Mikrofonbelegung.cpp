#include "platform/Mikrofonbelegung.h"

#include <algorithm>

Mikrofonbelegung::~Mikrofonbelegung() = default;

QCoro::Task<bool> Mikrofonbelegung::frage()
{
    co_return belegt();
}

bool Mikrofonbelegung::beobachten(QObject*, std::function<void()>)
{
    return false;
}

bool Mikrofonbelegung::belegt(const QList<Aufnahmestrom>& stroeme, qint64 eigenerProzess)
{
    return std::any_of(stroeme.begin(), stroeme.end(), [eigenerProzess](const Aufnahmestrom& strom) {
        return !strom.angehalten && !strom.vomMonitor && strom.pid != eigenerProzess;
    });
}

#include "service/Dienstumgebung.h"

#include "platform/Schluesselbund.h"

#include <QCoroSignal>
#include <QMutex>
#include <QTimer>

namespace {

QMutex g_sperre;
std::optional<Dienstumgebung> g_umgebung;
quint64 g_stand = 0;

} // namespace

Dienstumgebung Dienstumgebung::aktuell()
{
    const QMutexLocker lock(&g_sperre);
    if (!g_umgebung) {
        g_umgebung.emplace();
        g_umgebung->installation = Installation::laden();
    }
    return *g_umgebung;
}

void Dienstumgebung::setzen(Dienstumgebung umgebung)
{
    const QMutexLocker lock(&g_sperre);
    g_umgebung = std::move(umgebung);
    ++g_stand;
}

quint64 Dienstumgebung::stand()
{
    const QMutexLocker lock(&g_sperre);
    return g_stand;
}

QCoro::Task<void> Dienstumgebung::echtePause(std::chrono::milliseconds dauer, Abbruch abbruch)
{
    if (abbruch.ausgeloest())
        co_return;
    QTimer uhr;
    uhr.setSingleShot(true);
    // A cancellation lets the timer run out at once.
    const auto verbindung = abbruch.beiAbbruch(&uhr, [&uhr] { uhr.start(0); });
    uhr.start(dauer);
    co_await qCoro(&uhr, &QTimer::timeout);
    QObject::disconnect(verbindung);
}

// One new dictation in a long history, from `DataStore::addHistory` to the end of the main thread's
// work it causes, with 300, 10,000 and 100,000 entries in memory (the file keeps 300, a long run
// keeps them all):
// - the hub shown on the history page: to the next frame on the X server (the new row put in, the
//   tiles and the header's notifications worked out, the frame drawn);
// - the hub hidden, as it mostly is while the user dictates elsewhere: until the store's turn and
//   everything it set off on the main thread have run.
// Goal: at most 16 ms (one frame) at 10,000 entries, in both. Wall time is the figure; `cpu_ms` is
// the main thread's processor time in it.
// Baselines of the same run: the same entry put into a store that nothing follows, and beside the
// shown hub a frame of it forced at the same time.
// Run inside the headless session: scripts/headless build/bench/velmora_verlauf_bench
#include "ErstesBild.h"
#include "VollerVerlauf.h"

#include "core/DataStore.h"
#include "shell/AppState.h"
#include "app/Hubfenster.h"
#include "app/RegulaeresFenster.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>
#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)

using namespace Qt::StringLiterals;

namespace {

// Twenty dictations a day: 10,000 entries reach back 500 days, 100,000 about 14 years.
constexpr qint64 abstand = 4'320;

HistoryItem neuerEintrag()
{
    HistoryItem item;
    item.raw = u"ähm also das Angebot geht morgen an den Kunden raus"_s;
    item.cleaned = u"Das Angebot geht morgen an den Kunden raus."_s;
    item.appName = u"Thunderbird"_s;
    item.bundleId = u"org.mozilla.Thunderbird"_s;
    item.seconds = 4.5;
    return item;
}

/// Processor time of the calling thread, in seconds.
double threadZeit()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

/// Puts one entry into `store` and returns once its turn of the main loop has run, with everything
/// it posted: the signal's observers run in that turn, this one last (it connects after them).
void eintragenUndWarten(DataStore& store)
{
    bool da = false;
    const QMetaObject::Connection verbindung = QObject::connect(&store, &DataStore::historyChanged, [&] { da = true; });
    store.addHistory(neuerEintrag());
    while (!da)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QObject::disconnect(verbindung);
}

/// Lets the window come to rest (a late icon, a fading scroll bar), untimed.
void ruhen(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

/// The hub over `anzahl` entries, on its history page, drawn once.
struct Hub {
    explicit Hub(qsizetype anzahl)
    {
        store.setHistory(vollerVerlauf(anzahl, abstand));
        fenster = Hubfenster::bauen(&app, {});
        if (!fenster)
            return;
        QElapsedTimer uhr;
        uhr.start();
        bisZumErstenBild(
            *fenster, [&] { fenster->zeigen(); }, uhr);
        ruhen(300);
    }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    std::unique_ptr<RegulaeresFenster> fenster;
};

void zaehlen(benchmark::State& state, double cpu)
{
    state.counters["eintraege"] = double(state.range(0));
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000 / double(state.iterations()));
}

// Each iteration runs `tun` and waits for the shown hub's next frame; the main thread's processor
// time beside the wall time.
void bisZumBild(benchmark::State& state, Hub& hub, const std::function<void()>& tun)
{
    double cpu = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const double vorher = threadZeit();
        const double sekunden = bisZumErstenBild(*hub.fenster, tun, uhr);
        cpu += threadZeit() - vorher;
        if (sekunden < 0) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime(sekunden);
        ruhen(100);
    }
    zaehlen(state, cpu);
}

void BM_NeuerEintragAufDerVerlaufsseite(benchmark::State& state)
{
    Hub hub(state.range(0));
    if (!hub.fenster) {
        state.SkipWithError("the hub's view could not be made");
        return;
    }
    bisZumBild(state, hub, [&] { hub.store.addHistory(neuerEintrag()); });
}

// Beside the shown hub, a store of as many entries that nothing follows takes the entry, and the hub
// is asked for a frame at the same time: the store's own work and a frame with nothing new.
void BM_Baseline_EintragOhneBeobachterUndEinBild(benchmark::State& state)
{
    Hub hub(state.range(0));
    if (!hub.fenster) {
        state.SkipWithError("the hub's view could not be made");
        return;
    }
    DataStore allein;
    allein.setHistory(vollerVerlauf(state.range(0), abstand));
    bisZumBild(state, hub, [&] {
        allein.addHistory(neuerEintrag());
        hub.fenster->update();
    });
}

void BM_NeuerEintragBeiVerstecktemHub(benchmark::State& state)
{
    Hub hub(state.range(0));
    if (!hub.fenster) {
        state.SkipWithError("the hub's view could not be made");
        return;
    }
    hub.fenster->hide();
    ruhen(100);
    double cpu = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const double vorher = threadZeit();
        eintragenUndWarten(hub.store);
        cpu += threadZeit() - vorher;
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
    }
    zaehlen(state, cpu);
}

void BM_Baseline_EintragOhneBeobachter(benchmark::State& state)
{
    DataStore allein;
    allein.setHistory(vollerVerlauf(state.range(0), abstand));
    double cpu = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const double vorher = threadZeit();
        eintragenUndWarten(allein);
        cpu += threadZeit() - vorher;
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
    }
    zaehlen(state, cpu);
}

void groessen(benchmark::internal::Benchmark* b)
{
    b->Arg(300)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
}

BENCHMARK(BM_NeuerEintragAufDerVerlaufsseite)->Apply(groessen);
BENCHMARK(BM_Baseline_EintragOhneBeobachterUndEinBild)->Apply(groessen);
BENCHMARK(BM_NeuerEintragBeiVerstecktemHub)->Apply(groessen);
BENCHMARK(BM_Baseline_EintragOhneBeobachter)->Apply(groessen);

} // namespace

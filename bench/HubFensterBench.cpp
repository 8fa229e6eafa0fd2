// The hub window from the call that opens it to its first frame on the X server, as the tray's
// "Velmora öffnen" does it: the view made, the window built, shown and drawn. Goal: under 300 ms.
// The first window of a run compiles the hub's views and counts on its own ("erstes"); the later
// ones show what each further build costs. Baseline of the same run: a plain Qt Quick window with
// one rectangle, to its first frame.
// Run inside the headless session: scripts/headless build/bench/velmora_hubfenster_bench
#include "core/DataStore.h"
#include "shell/AppState.h"
#include "shell/Hubfenster.h"

#include "ErstesBild.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)

namespace {

void BM_HubBisZumErstenBild(benchmark::State& state)
{
    DataStore store;
    AppState app(AppConfig{}, &store, nullptr);
    bool erstes = true;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        std::unique_ptr<RegulaeresFenster> fenster = Hubfenster::bauen(&app, {});
        if (!fenster) {
            state.SkipWithError("the hub's view could not be made");
            return;
        }
        const double sekunden = bisZumErstenBild(*fenster, [&] { fenster->zeigen(); }, uhr);
        state.SetIterationTime(sekunden);
        if (erstes)
            state.counters["erstes_ms"] = sekunden * 1000;
        erstes = false;
    }
}
BENCHMARK(BM_HubBisZumErstenBild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Baseline_SchlichtesFenster(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QQuickWindow fenster;
        fenster.resize(1080, 700);
        fenster.setColor(Qt::white);
        QQuickItem rechteck(fenster.contentItem());
        rechteck.setSize(QSizeF(100, 100));
        state.SetIterationTime(bisZumErstenBild(fenster, [&] { fenster.show(); }, uhr));
    }
}
BENCHMARK(BM_Baseline_SchlichtesFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

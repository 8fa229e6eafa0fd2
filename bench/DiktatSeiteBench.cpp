// The history page with a full history of 300 entries, from the switch to it in the hub to its
// first frame on the X server: the page, its figures, days and rows built and drawn. Goal: under
// 150 ms. Baseline of the same run: the switch to a page not built yet (its placeholder).
// Run inside the headless session: scripts/headless build/bench/velmora_diktatseite_bench
#include "ErstesBild.h"
#include "VollerVerlauf.h"

#include "core/DataStore.h"
#include "shell/AppState.h"
#include "app/Hubfenster.h"
#include "app/RegulaeresFenster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InsightsPlugin)

namespace {

/// The hub over a full history, shown on the page `von`; each iteration switches to `nach` and back.
void wechsel(benchmark::State& state, const char* von, const char* nach)
{
    DataStore store;
    store.setHistory(vollerVerlauf());
    AppState app(AppConfig{}, &store, nullptr);
    std::unique_ptr<RegulaeresFenster> fenster = Hubfenster::bauen(&app, {});
    if (!fenster) {
        state.SkipWithError("the hub's view could not be made");
        return;
    }
    QQuickItem* hub = fenster->inhalt();
    hub->setProperty("seite", QString::fromLatin1(von));
    QElapsedTimer uhr;
    uhr.start();
    bisZumErstenBild(*fenster, [&] { fenster->zeigen(); }, uhr);
    bool erstes = true;
    for (auto _ : state) {
        uhr.restart();
        const double sekunden = bisZumErstenBild(*fenster, [&] { hub->setProperty("seite", QString::fromLatin1(nach)); }, uhr);
        if (sekunden < 0) {
            state.SkipWithError("no frame after the switch");
            return;
        }
        state.SetIterationTime(sekunden);
        if (erstes)
            state.counters["erstes_ms"] = sekunden * 1000;
        erstes = false;
        // Back, and the transition run out, so the next switch starts from rest.
        hub->setProperty("seite", QString::fromLatin1(von));
        QElapsedTimer warten;
        warten.start();
        while (warten.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void BM_DiktatSeite300BisZumErstenBild(benchmark::State& state)
{
    wechsel(state, "stil", "diktat");
}
BENCHMARK(BM_DiktatSeite300BisZumErstenBild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Baseline_PlatzhalterSeite(benchmark::State& state)
{
    wechsel(state, "stil", "umformer");
}
BENCHMARK(BM_Baseline_PlatzhalterSeite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

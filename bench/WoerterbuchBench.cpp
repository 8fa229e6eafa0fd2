// The dictionary page with 500 entries, from the hub's page switch to the first frame that follows
// it: every row is built at once (the page lists them all, not on demand). Goal: under 250 ms.
// Baseline of the same run: the switch to a page not built yet (the placeholder), which costs the
// hub's own work around a page.
// Run inside the headless session: scripts/headless build/bench/velmora_woerterbuch_bench
#include "core/DataStore.h"
#include "shell/Ansichten.h"
#include "shell/AppState.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_PersonalisationPlugin)

using namespace Qt::StringLiterals;

namespace {

/// The hub in a window of its own, over a store with 500 dictionary entries.
struct HubImFenster {
    HubImFenster()
    {
        QList<DictEntry> eintraege;
        for (int i = 0; i < 500; ++i) {
            eintraege.append(i % 3 == 0 ? DictEntry{QUuid::createUuid(), {}, u"Fachbegriff %1"_s.arg(i), false}
                                        : DictEntry{QUuid::createUuid(), u"gehört %1"_s.arg(i),
                                                    u"geschrieben %1"_s.arg(i), true});
        }
        store.setDictionary(eintraege);
        hub = Ansichten::erzeuge(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, nullptr, u"Hub"_s);
        if (!hub)
            return;
        hub->setParentItem(fenster.contentItem());
        hub->setSize(QSizeF(1080, 700));
        fenster.resize(1080, 700);
        fenster.show();
        ruhe();
    }
    ~HubImFenster() { delete hub; }

    /// Lets the window settle: frames are drawn until nothing moves for a while.
    void ruhe()
    {
        QEventLoop schleife;
        QTimer ruhig;
        ruhig.setSingleShot(true);
        ruhig.setInterval(400);
        QObject::connect(&ruhig, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(&fenster, &QQuickWindow::frameSwapped, &ruhig, qOverload<>(&QTimer::start));
        ruhig.start();
        QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    /// Seconds from switching to `seite` to the next frame on the screen.
    double wechsel(const QString& seite)
    {
        QEventLoop schleife;
        double sekunden = -1;
        QElapsedTimer uhr;
        QObject::connect(&fenster, &QQuickWindow::frameSwapped, &schleife, [&] {
            if (sekunden < 0)
                sekunden = double(uhr.nsecsElapsed()) / 1e9;
            schleife.quit();
        });
        QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
        uhr.start();
        hub->setProperty("seite", seite);
        schleife.exec();
        return sekunden;
    }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    QQuickWindow fenster;
    QQuickItem* hub = nullptr;
};

void wechselMessen(benchmark::State& state, const QString& seite)
{
    HubImFenster hub;
    if (!hub.hub) {
        state.SkipWithError("the hub's view could not be made");
        return;
    }
    bool erstes = true;
    for (auto _ : state) {
        const double sekunden = hub.wechsel(seite);
        state.SetIterationTime(sekunden);
        if (erstes)
            state.counters["erstes_ms"] = sekunden * 1000;
        erstes = false;
        // Away again, settled, before the next switch.
        state.PauseTiming();
        hub.wechsel(u"diktat"_s);
        hub.ruhe();
        state.ResumeTiming();
    }
}

void BM_WoerterbuchMit500Eintraegen(benchmark::State& state)
{
    wechselMessen(state, u"woerterbuch"_s);
}
BENCHMARK(BM_WoerterbuchMit500Eintraegen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_Baseline_SeiteOhneAnsicht(benchmark::State& state)
{
    wechselMessen(state, u"einblicke"_s);
}
BENCHMARK(BM_Baseline_SeiteOhneAnsicht)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

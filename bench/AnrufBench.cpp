// One look of the call watcher, as it takes it every 3 seconds on the main thread: whether another
// program records from a microphone (the sound server's capture streams) and which programs run
// (a scan of /proc). Run under scripts/headless, which has the sound server:
//   scripts/headless build/bench/velmora_anruf_bench
// The program's own capture records from the microphone meanwhile, as while the note-taker records
// a call, so the server has a stream to tell of. Goal: under 10 ms for the whole look. Beside it, in
// the same run: one plain question to the sound server (its server info) and the read of one process
// file (/proc/self/stat), the smallest steps the look is made of.
#include "platform/linux/ProcProzesse.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "platform/linux/PulseMikrofonbelegung.h"
#include "platform/linux/PulseAbfrage.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <pulse/pulseaudio.h>

#include <memory>

namespace {

/// The program's own capture of the microphone for the whole run, as while the note-taker records
/// a call: the server has a capture stream to tell of. One for the run, as a benchmark is called
/// anew for each of its rounds.
void aufnahmeLaeuft()
{
    static const std::unique_ptr<PulseAufnahmegeraet> geraet = [] {
        auto g = std::make_unique<PulseAufnahmegeraet>();
        g->installiereAbgriff(2048, g->eingabeformat(), [](const PcmPuffer&) {});
        // Returns once the server has the stream.
        g->starte();
        return g;
    }();
}

void BM_Anrufblick(benchmark::State& state)
{
    aufnahmeLaeuft();
    PulseMikrofonbelegung belegung;
    ProcProzesse prozesse;
    qsizetype anzahl = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(belegung.belegt());
        anzahl = prozesse.laufende().size();
    }
    const qsizetype stroeme = belegung.stroeme().value_or(QList<Aufnahmestrom>{}).size();
    if (stroeme == 0)
        state.SkipWithError("no capture stream on the sound server");
    state.counters["stroeme"] = double(stroeme);
    state.counters["prozesse"] = double(anzahl);
}
BENCHMARK(BM_Anrufblick)->Unit(benchmark::kMillisecond);

void BM_Mikrofonfrage(benchmark::State& state)
{
    aufnahmeLaeuft();
    PulseMikrofonbelegung belegung;
    for (auto _ : state)
        benchmark::DoNotOptimize(belegung.belegt());
}
BENCHMARK(BM_Mikrofonfrage)->Unit(benchmark::kMicrosecond);

void BM_Prozessliste(benchmark::State& state)
{
    ProcProzesse prozesse;
    for (auto _ : state)
        benchmark::DoNotOptimize(prozesse.laufende());
}
BENCHMARK(BM_Prozessliste)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ServerInfo(benchmark::State& state)
{
    PulseAbfrage verbindung;
    if (!verbindung.bereit()) {
        state.SkipWithError("no sound server");
        return;
    }
    for (auto _ : state) {
        const bool beantwortet = verbindung.warte(pa_context_get_server_info(
            verbindung.kontext(), [](pa_context*, const pa_server_info*, void*) {}, nullptr));
        if (!beantwortet) {
            state.SkipWithError("the sound server did not answer");
            break;
        }
    }
}
BENCHMARK(BM_Baseline_ServerInfo)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ProcSelfStat(benchmark::State& state)
{
    for (auto _ : state) {
        QFile datei(QStringLiteral("/proc/self/stat"));
        if (!datei.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no /proc");
            break;
        }
        benchmark::DoNotOptimize(datei.readAll());
    }
}
BENCHMARK(BM_Baseline_ProcSelfStat)->Unit(benchmark::kMicrosecond);

} // namespace

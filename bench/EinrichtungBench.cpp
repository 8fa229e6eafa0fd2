// The setup wizard's beat, every half second on the main thread: it must never hold up a frame,
// so it should take well under 0.1 ms with the real desktop layer (the sound server's cached
// inputs, the display's extensions checked once).
// Baseline: the two questions to the desktop layer alone.
#include "onboarding/Einrichtung.h"
#include "platform/linux/LinuxFreigaben.h"
#include "platform/linux/PulseVerbindung.h"

#include <benchmark/benchmark.h>

#include <QThread>

namespace {

std::shared_ptr<LinuxFreigaben> desktop()
{
    static const auto freigaben = [] {
        auto f = std::make_shared<LinuxFreigaben>(PulseVerbindung::geteilt());
        // Until the sound server's first list is in.
        for (int i = 0; i < 100 && f->mikrofon() != Freigaben::Mikrofon::erlaubt; ++i)
            QThread::msleep(20);
        Freigaben::setAktuell(f);
        return f;
    }();
    return freigaben;
}

void BM_Baseline_Freigaben(benchmark::State& state)
{
    const auto freigaben = desktop();
    for (auto _ : state) {
        benchmark::DoNotOptimize(freigaben->mikrofon());
        benchmark::DoNotOptimize(freigaben->hilfenFehlen());
    }
}
BENCHMARK(BM_Baseline_Freigaben)->Unit(benchmark::kMicrosecond);

void BM_Tick(benchmark::State& state)
{
    desktop();
    Einrichtung einrichtung;
    einrichtung.weiter(Einrichtung::Name);
    for (auto _ : state)
        einrichtung.tick();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

} // namespace

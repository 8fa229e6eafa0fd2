// From the start of a take to the first block of the microphone, through the program's own capture
// (a record stream of its own on the sound server), against a plain PulseAudio record stream opened in the same
// run with 10 ms fragments. Run under scripts/headless, which has a microphone fed from a sink:
//   scripts/headless build/bench/velmora_mikrofon_bench
// A silence stream plays into that sink meanwhile, so the microphone delivers at once. Goal: median
// at most 15 ms, and at most 1.3 times the plain stream's.
#include "platform/linux/PulseAufnahmegeraet.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <pulse/simple.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

/// Silence into the microphone's feed for as long as it lives; one for the whole run, as a benchmark
/// is called anew for each repetition.
class Stille
{
public:
    Stille()
    {
        // With a short latency of its own, or the sink renders in blocks of seconds.
        m_pacat.setStandardInputFile(QStringLiteral("/dev/zero"));
        m_pacat.start(QStringLiteral("pacat"),
                      {QStringLiteral("--latency-msec=5"), QStringLiteral("-d"), QStringLiteral("micfeed")});
        m_pacat.waitForStarted(5000);
        // The sink settles to that latency within the first second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    ~Stille()
    {
        m_pacat.kill();
        m_pacat.waitForFinished(5000);
    }

private:
    QProcess m_pacat;
};

void stille()
{
    static const Stille laufend;
}

void BM_ErsterBlockDesMikrofons(benchmark::State& state)
{
    stille();
    for (auto _ : state) {
        PulseAufnahmegeraet geraet;
        const PcmPuffer format = geraet.eingabeformat();
        std::mutex schloss;
        std::condition_variable da;
        std::optional<Uhr::time_point> erster;
        const auto start = Uhr::now();
        geraet.installiereAbgriff(2048, format, [&](const PcmPuffer&) {
            const std::lock_guard lock(schloss);
            if (!erster)
                erster = Uhr::now();
            da.notify_all();
        });
        geraet.starte();
        {
            std::unique_lock lock(schloss);
            da.wait_for(lock, std::chrono::seconds(2), [&] { return erster.has_value(); });
        }
        if (!erster) {
            state.SkipWithError("no block from the microphone");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*erster - start).count());
        geraet.entferneAbgriff();
        geraet.stoppe();
    }
}
BENCHMARK(BM_ErsterBlockDesMikrofons)->UseManualTime()->Iterations(1)->Repetitions(30)->Unit(benchmark::kMillisecond);

void BM_Baseline_PulseStrom(benchmark::State& state)
{
    stille();
    const pa_sample_spec art{PA_SAMPLE_FLOAT32LE, 48000, 2};
    const uint32_t zehnMs = uint32_t(pa_usec_to_bytes(10'000, &art));
    const pa_buffer_attr puffer{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), zehnMs};
    std::vector<char> block(zehnMs);
    for (auto _ : state) {
        const auto start = Uhr::now();
        int fehler = 0;
        pa_simple* strom = pa_simple_new(nullptr, "velmora-bench", PA_STREAM_RECORD, nullptr, "baseline", &art,
                                         nullptr, &puffer, &fehler);
        if (!strom || pa_simple_read(strom, block.data(), block.size(), &fehler) < 0) {
            state.SkipWithError("no PulseAudio record stream");
            if (strom)
                pa_simple_free(strom);
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - start).count());
        pa_simple_free(strom);
    }
}
BENCHMARK(BM_Baseline_PulseStrom)->UseManualTime()->Iterations(1)->Repetitions(30)->Unit(benchmark::kMillisecond);

} // namespace

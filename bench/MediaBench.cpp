// Cutting a 10-minute recording into the lossless pieces cloud recognition sends.
// Packing must run many times faster than real time: the counter "echtzeitfaktor" is the
// recording's length divided by the time the cutting took. Baseline: reading the recording alone.
// Also: a small file with a hostile header is refused as fast as a small honest one opens.
#include "media/PcmLeser.h"
#include "media/VerlustfreieStuecke.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 16000;
constexpr int sekunden = 10 * 60;

// Speech-like: a voiced tone whose pitch drifts, with formant-like overtones, syllables that
// swell and fade, short pauses and a little noise.
std::vector<qint16> sprachaehnlich()
{
    std::vector<qint16> samples(size_t(rate) * sekunden);
    quint32 zustand = 42;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        const double grundton = 120 + 40 * std::sin(2 * std::numbers::pi * 0.3 * t);
        phase += 2 * std::numbers::pi * grundton / rate;
        const double silbe =
            std::max(0.0, std::sin(2 * std::numbers::pi * 4 * t)) * (std::fmod(t, 7.0) < 6.0 ? 1.0 : 0.0);
        const double stimme = std::sin(phase) + 0.5 * std::sin(3 * phase) + 0.25 * std::sin(7 * phase);
        zustand = zustand * 1664525u + 1013904223u;
        const double rauschen = (double((zustand >> 16) % 2001) - 1000) / 1000;
        samples[i] = static_cast<qint16>(std::lround(8000 * silbe * stimme + 300 * rauschen));
    }
    return samples;
}

bool schreibeWav(const QString& pfad, const std::vector<qint16>& samples)
{
    const auto datenBytes = quint32(samples.size() * sizeof(qint16));
    QByteArray kopf;
    const auto zahl = [&kopf](quint32 wert, int laenge) {
        for (int i = 0; i < laenge; ++i)
            kopf.append(char((wert >> (8 * i)) & 0xff));
    };
    kopf.append("RIFF");
    zahl(36 + datenBytes, 4);
    kopf.append("WAVEfmt ");
    zahl(16, 4);
    zahl(1, 2); // PCM
    zahl(1, 2); // mono
    zahl(rate, 4);
    zahl(rate * 2, 4);
    zahl(2, 2);
    zahl(16, 2);
    kopf.append("data");
    zahl(datenBytes, 4);
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(kopf) == kopf.size()
           && datei.write(reinterpret_cast<const char*>(samples.data()), datenBytes) == qint64(datenBytes);
}

// The recording, written once for every benchmark; empty when it could not be written.
QString aufnahme()
{
    static const QTemporaryDir ordner;
    static const QString pfad = [] {
        const QString ziel = ordner.filePath(u"aufnahme.wav"_s);
        return schreibeWav(ziel, sprachaehnlich()) ? ziel : QString();
    }();
    return pfad;
}

// Runs `arbeit` on the recording once per iteration and reports how many times faster than real
// time it ran; `nachher` checks and cleans up outside the timing.
template <typename Arbeit, typename Nachher>
void miss(benchmark::State& state, Arbeit arbeit, Nachher nachher)
{
    const QString wav = aufnahme();
    if (wav.isEmpty()) {
        state.SkipWithError("cannot write the recording");
        return;
    }
    double sekundenGesamt = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        auto ergebnis = arbeit(wav);
        sekundenGesamt += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.PauseTiming();
        nachher(state, ergebnis);
        state.ResumeTiming();
    }
    state.counters["echtzeitfaktor"] = double(sekunden) * double(state.iterations()) / sekundenGesamt;
}

// Baseline: only reading the recording in one-second blocks, the least the cutting costs.
void BM_Baseline_ReadTenMinutes(benchmark::State& state)
{
    miss(
        state,
        [](const QString& wav) {
            PcmLeser leser(wav);
            qint64 frames = 0;
            for (auto block = leser.lies(rate); !block.empty(); block = leser.lies(rate))
                frames += qint64(block.size());
            return frames;
        },
        [](benchmark::State& s, qint64 frames) {
            if (frames != qint64(rate) * sekunden)
                s.SkipWithError("recording not read completely");
        });
}
BENCHMARK(BM_Baseline_ReadTenMinutes)->Unit(benchmark::kMillisecond);

void BM_SplitTenMinutes(benchmark::State& state)
{
    miss(
        state, [](const QString& wav) { return VerlustfreieStuecke::split(wav, 120); },
        [](benchmark::State& s, const QStringList& stuecke) {
            if (stuecke.size() != 5)
                s.SkipWithError("expected 5 pieces");
            for (const QString& stueck : stuecke)
                QFile::remove(stueck);
        });
}
BENCHMARK(BM_SplitTenMinutes)->Unit(benchmark::kMillisecond);

// A file of 5 KB whose header claims another rate, read at the recogniser's rate.
QString kleineWav(quint32 angegebeneRate)
{
    static const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"klein-%1.wav"_s.arg(angegebeneRate));
    std::vector<qint16> samples(2500);
    if (!schreibeWav(pfad, samples))
        return {};
    // The rate and the bytes per second sit at offsets 24 and 28 of the header.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite) || !datei.seek(24))
        return {};
    QByteArray felder;
    for (const quint32 wert : {angegebeneRate, angegebeneRate * 2})
        for (int i = 0; i < 4; ++i)
            felder.append(char((wert >> (8 * i)) & 0xff));
    return datei.write(felder) == felder.size() ? pfad : QString();
}

// Baseline: opening and reading a small honest recording.
void BM_Baseline_OpenSmallRecording(benchmark::State& state)
{
    const QString pfad = kleineWav(rate);
    for (auto _ : state) {
        PcmLeser leser(pfad, rate);
        benchmark::DoNotOptimize(leser.lies(rate));
    }
}
BENCHMARK(BM_Baseline_OpenSmallRecording)->Unit(benchmark::kMillisecond);

// A small file claiming 333 MHz: refused at once, as fast as the honest one opens (before the
// checks the resampler took seconds and a gigabyte before it gave up).
void BM_RefuseHostileRate(benchmark::State& state)
{
    const QString pfad = kleineWav(333'333'331);
    for (auto _ : state) {
        try {
            PcmLeser leser(pfad, rate);
            benchmark::DoNotOptimize(leser.lies(rate));
            state.SkipWithError("the file was not refused");
            return;
        } catch (const std::exception&) {
        }
    }
}
BENCHMARK(BM_RefuseHostileRate)->Unit(benchmark::kMillisecond);

} // namespace

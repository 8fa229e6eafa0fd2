// The recorder's own work per second of audio: level, conversion of 48 kHz stereo float to 16 kHz
// mono, the take file and the lossless pieces, as the capture thread does it for every block.
#include "core/Files.h"
#include "session/AudioRecorder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

/// An input the benchmark feeds itself, block by block.
class Zuspielung : public Aufnahmegeraet
{
public:
    explicit Zuspielung(Abgriff* abgriff)
        : m_abgriff(abgriff)
    {}
    void waehleGeraet(const QByteArray&) override {}
    PcmPuffer eingabeformat() override
    {
        return PcmPuffer{.rate = 48000, .kanaele = 2, .art = Probenart::Float32, .daten = {}};
    }
    void installiereAbgriff(int, const PcmPuffer&, Abgriff abgriff) override { *m_abgriff = std::move(abgriff); }
    void entferneAbgriff() override { *m_abgriff = nullptr; }
    void starte() override {}
    void stoppe() override {}

private:
    Abgriff* m_abgriff;
};

/// Blocks of 2048 frames of speech-like sound with a pause every few seconds.
QList<PcmPuffer> bloecke(int sekunden)
{
    QList<PcmPuffer> alle;
    const qint64 frames = qint64(sekunden) * 48000;
    for (qint64 anfang = 0; anfang < frames; anfang += 2048) {
        PcmPuffer p{.rate = 48000, .kanaele = 2, .art = Probenart::Float32, .daten = {}};
        p.daten.resize(2048 * 2 * 4);
        auto* f = reinterpret_cast<float*>(p.daten.data());
        for (qint64 i = 0; i < 2048; ++i) {
            const qint64 t = anfang + i;
            const bool pause = (t / 48000) % 5 == 4;
            const float v = pause ? 0.0f : 0.3f * float(std::sin(double(t) * 0.06) * std::sin(double(t) * 0.0007));
            f[2 * i] = v;
            f[2 * i + 1] = v;
        }
        alle.append(p);
    }
    return alle;
}

void BM_AufnahmeProSekunde(benchmark::State& state)
{
    constexpr int sekunden = 30;
    const QList<PcmPuffer> eingang = bloecke(sekunden);
    Aufnahmegeraet::Abgriff abgriff;
    AudioRecorder recorder([&] { return std::make_unique<Zuspielung>(&abgriff); });
    recorder.minStueckSekunden = 2;
    recorder.maxStueckSekunden = 10;
    recorder.setOnLevel([](float) {});
    recorder.setOnPuffer([](const PcmPuffer&) {});
    recorder.setOnStueck([](int, const QString& datei) { QFile::remove(datei); });
    for (auto _ : state) {
        recorder.starteEinmal();
        for (const PcmPuffer& p : eingang)
            abgriff(p);
        QFile::remove(recorder.stop().value_or(QString()));
    }
    // Seconds of the recorder's work per second of audio.
    state.counters["AnteilProAudiosekunde"] = benchmark::Counter(
        double(state.iterations()) * sekunden, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AufnahmeProSekunde)->Unit(benchmark::kMillisecond);

} // namespace

// On-device recognition of a real recording ("go forward ten meters", 2.8 s) fed as the recorder's
// buffers of 2048 frames, with the model already loaded. The counter "Echtzeitfaktor" is the
// processing time divided by the length of the audio: below 1 keeps up with speech. Baseline: the
// pocketsphinx engine alone; the take adds the queue, its worker thread and the hand-over.
#include "recognition/LokaleErkennung.h"
#include "recognition/PocketsphinxMaschine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

const QString gesprochen = u"go forward ten meters"_s;
constexpr qsizetype framesProPuffer = 2048;

// pocketsphinx's test recording, installed beside its models; empty when it is missing.
const QByteArray& aufnahme()
{
    static const QByteArray daten = [] {
        QFile datei(QDir::cleanPath(PocketsphinxMaschine::modellordner() + u"/../test/data/goforward.raw"_s));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }();
    return daten;
}

double sekundenAudio()
{
    return double(aufnahme().size() / 2) / Erkennungsmaschine::rate;
}

// Runs `take` once per iteration; it returns the recognised text.
template <typename Take>
void miss(benchmark::State& state, Take take)
{
    if (aufnahme().isEmpty()) {
        state.SkipWithError("the recording goforward.raw is not installed");
        return;
    }
    double sekunden = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        const QString text = take();
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        if (text != gesprochen) {
            state.SkipWithError((u"recognised \""_s + text + u'"').toUtf8().constData());
            return;
        }
    }
    state.counters["Echtzeitfaktor"] = sekunden / (sekundenAudio() * double(state.iterations()));
}

void BM_Baseline_Maschine(benchmark::State& state)
{
    const PocketsphinxMaschine::Anbieter anbieter;
    const auto modell = anbieter.modell(QLocale(u"en_US"_s));
    if (!modell) {
        state.SkipWithError("no English model installed");
        return;
    }
    const auto maschine = anbieter.erzeuge(*modell);
    const auto* samples = reinterpret_cast<const qint16*>(aufnahme().constData());
    const qsizetype anzahl = aufnahme().size() / 2;
    const auto take = [&] {
        QStringList texte;
        const auto sammle = [&texte](const QList<Erkennungsmaschine::Ergebnis>& ergebnisse) {
            for (const auto& ergebnis : ergebnisse)
                texte.append(ergebnis.text);
        };
        maschine->beginne(false);
        for (qsizetype anfang = 0; anfang < anzahl; anfang += framesProPuffer)
            sammle(maschine->verarbeite({samples + anfang, size_t(std::min(framesProPuffer, anzahl - anfang))}));
        sammle(maschine->beende());
        return texte.join(u' ');
    };
    take(); // a decoder's first take costs more than the ones after it
    miss(state, take);
}
BENCHMARK(BM_Baseline_Maschine)->MinTime(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// A live take as the dictation runs it; with argument 1 the partial texts go to a callback too.
// Real time: the work happens on the take's own thread, not the one measured for CPU time.
void BM_Take(benchmark::State& state)
{
    if (!QCoro::waitFor(LokaleErkennung::vorbereiten(u"en_US"_s))) {
        state.SkipWithError("no English model installed");
        return;
    }
    const bool live = state.range(0) != 0;
    QList<PcmPuffer> puffer;
    for (qsizetype anfang = 0; anfang < aufnahme().size(); anfang += 2 * framesProPuffer)
        puffer.append(PcmPuffer{16000, 1, Probenart::Int16, aufnahme().mid(anfang, 2 * framesProPuffer)});
    int teiltexte = 0;
    miss(state, [&] {
        LokaleErkennung erkennung;
        if (live)
            erkennung.onTeilergebnis = [&teiltexte](const QString&) { ++teiltexte; };
        for (const auto& p : std::as_const(puffer))
            erkennung.fuettere(p);
        QCoro::waitFor(erkennung.starte(u"en_US"_s, live));
        return QCoro::waitFor(erkennung.beende());
    });
    state.counters["Teiltexte"] = benchmark::Counter(teiltexte, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Take)->Arg(0)->Arg(1)->MinTime(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

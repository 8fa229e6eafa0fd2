// The meeting-note window with a two-hour transcript (120,000 characters): the transcript tab's
// text set and laid out at the window's width, as each live write repeats it (goal under 100 ms),
// and the note as a web page (goal under 5 ms). Baselines of the same run: the same text item with
// a tenth of the text, and Qt's own HTML escaping of the whole transcript.
// The meeting-notes page's search over 200 such notes, from the key to the new day groups (goal
// under 30 ms); baseline: the same search lower-casing every text anew.
// Run: build/bench/velmora_notiz_bench (no display needed)
#include "core/NotizStore.h"
#include "notes/MitschreiberModell.h"
#include "notes/MitschreiberRegeln.h"
#include "notes/NotizExport.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

/// A transcript of a two-hour meeting: sentences of a few speakers, one paragraph each.
QString zweiStunden()
{
    const QStringList saetze{
        QStringLiteral("Anna: Wir fangen mit dem Bericht aus dem Vertrieb an, die Zahlen liegen über Plan."),
        QStringLiteral("Ben: Gut, dann besprechen wir als Nächstes die Planung für das neue Büro im Frühjahr."),
        QStringLiteral("Clara: Die Verträge sind fast fertig, es fehlt nur noch die Unterschrift der Vermieter."),
    };
    QString text;
    for (int i = 0; text.size() < 120000; ++i)
        text += saetze.at(i % saetze.size()) + QLatin1Char('\n');
    text.truncate(120000);
    return text;
}

/// The transcript tab's text item, as the window sets it.
std::unique_ptr<QQuickItem> textfeld(QQmlEngine& engine)
{
    QQmlComponent bauplan(&engine);
    bauplan.setData(R"(import QtQuick
TextEdit { width: 568; readOnly: true; selectByMouse: true; textFormat: TextEdit.PlainText
           wrapMode: TextEdit.Wrap; font.pixelSize: 13 })",
                    QUrl());
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(bauplan.create()));
}

void setzenUndLegen(benchmark::State& state, const QString& text)
{
    QQmlEngine engine;
    auto feld = textfeld(engine);
    if (!feld) {
        state.SkipWithError("the text item could not be made");
        return;
    }
    bool wechsel = false;
    for (auto _ : state) {
        // Each live write appends: the text differs every time.
        wechsel = !wechsel;
        feld->setProperty("text", wechsel ? text : text + QLatin1Char(' '));
        benchmark::DoNotOptimize(feld->implicitHeight());
    }
}

void BM_MitschriftSetzenUndLegen(benchmark::State& state)
{
    setzenUndLegen(state, zweiStunden());
}
BENCHMARK(BM_MitschriftSetzenUndLegen)->Unit(benchmark::kMillisecond);

void BM_Baseline_ZehntelDerMitschrift(benchmark::State& state)
{
    setzenUndLegen(state, zweiStunden().left(12000));
}
BENCHMARK(BM_Baseline_ZehntelDerMitschrift)->Unit(benchmark::kMillisecond);

void BM_AlsWebseite(benchmark::State& state)
{
    Notiz notiz;
    notiz.titel = QStringLiteral("Quartalsplanung");
    notiz.mitschrift = zweiStunden();
    notiz.zusammenfassung = QStringLiteral("Budget steht.\nBüro zieht im Frühjahr um.");
    for (auto _ : state)
        benchmark::DoNotOptimize(NotizExport::alsWebseite(notiz, QStringLiteral("velmora.example")));
}
BENCHMARK(BM_AlsWebseite)->Unit(benchmark::kMillisecond);

void BM_Baseline_QtHtmlEscaping(benchmark::State& state)
{
    const QString text = zweiStunden();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toHtmlEscaped());
}
BENCHMARK(BM_Baseline_QtHtmlEscaping)->Unit(benchmark::kMillisecond);

/// 200 meeting notes of two hours each, over a day apart, in a store of a temporary data folder.
QList<Notiz> zweihundertMitschriften()
{
    const QString text = zweiStunden();
    QList<Notiz> notizen;
    const QDateTime anfang = QDateTime::currentDateTime();
    for (int i = 0; i < 200; ++i) {
        Notiz n;
        n.titel = QStringLiteral("Wochenrunde %1").arg(i);
        // Each its own text, as each meeting's is.
        n.mitschrift = text + QString::number(i);
        n.datum = anfang.addSecs(-i * 30 * 3600);
        notizen.append(n);
    }
    return notizen;
}

void BM_SucheUeber200Mitschriften(benchmark::State& state)
{
    const QTemporaryDir ordner;
    qputenv("XDG_DATA_HOME", ordner.path().toUtf8());
    NotizStore store;
    store.setNotizen(zweihundertMitschriften());
    MitschreiberModell modell;
    modell.setAblage(&store);
    // The page prepares the notes for searching while it is open; each key after that searches.
    modell.setFrage(QStringLiteral("p"));
    bool wechsel = false;
    for (auto _ : state) {
        wechsel = !wechsel;
        modell.setFrage(wechsel ? QStringLiteral("planung") : QStringLiteral("planun"));
        benchmark::DoNotOptimize(modell.gruppen().size());
    }
}
BENCHMARK(BM_SucheUeber200Mitschriften)->Unit(benchmark::kMillisecond);

// The page just opened, the user's first key once the event loop has turned for a moment (the
// page's first frames); the counter is the longest single turn the preparation took.
void BM_ErsterTastendruckNachDemOeffnen(benchmark::State& state)
{
    const QTemporaryDir ordner;
    qputenv("XDG_DATA_HOME", ordner.path().toUtf8());
    NotizStore store;
    store.setNotizen(zweihundertMitschriften());
    double laengsterSchritt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto modell = std::make_unique<MitschreiberModell>();
        modell->setAblage(&store);
        QElapsedTimer offen;
        offen.start();
        while (offen.elapsed() < 1000) {
            QElapsedTimer schritt;
            schritt.start();
            QCoreApplication::processEvents();
            laengsterSchritt = std::max(laengsterSchritt, schritt.nsecsElapsed() / 1e6);
        }
        state.ResumeTiming();
        modell->setFrage(QStringLiteral("planung"));
        benchmark::DoNotOptimize(modell->gruppen().size());
    }
    state.counters["laengster_schritt_ms"] = laengsterSchritt;
}
BENCHMARK(BM_ErsterTastendruckNachDemOeffnen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Baseline_SucheOhneVorrat(benchmark::State& state)
{
    const QList<Notiz> notizen = zweihundertMitschriften();
    bool wechsel = false;
    for (auto _ : state) {
        wechsel = !wechsel;
        const QList<Notiz> treffer =
            MitschreiberRegeln::meine(notizen, wechsel ? QStringLiteral("planung") : QStringLiteral("planun"));
        benchmark::DoNotOptimize(MitschreiberRegeln::gruppen(treffer, QTimeZone::systemTimeZone()).size());
    }
}
BENCHMARK(BM_Baseline_SucheOhneVorrat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

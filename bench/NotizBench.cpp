// The meeting-note window with a two-hour transcript (120,000 characters): the transcript tab's
// text set and laid out at the window's width, as each live write repeats it (goal under 100 ms),
// and the note as a web page (goal under 5 ms). Baselines of the same run: the same text item with
// a tenth of the text, and Qt's own HTML escaping of the whole transcript.
// Run: build/bench/velmora_notiz_bench (no display needed)
#include "notes/NotizExport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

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

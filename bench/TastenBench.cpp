// What the key source's grabs cost. At rest the program holds only the hotkeys and the two
// shortcuts, and nothing changes; a take adds Return, keypad Enter and Escape with every combination
// of the modifiers a user can hold (64 grabs each on this server), and its end takes them away. A
// change of the session's state that keeps the keys (recording to processing) must cost nothing.
// Run in the headless session:
//   scripts/headless build/bench/velmora_tasten_bench
// `BM_GriffeEinerAufnahme` runs takes back to back, so its real time is what the X server needs for
// a take's grabs (the next take's requests wait for it), its processor time the main thread's
// share; in the program a take's end comes long after its start, and the main thread never waits
// for the server. Baseline: one round trip to the same X server.
#include "platform/linux/X11Tastatur.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#define KeyCode XKeyCode
#include <X11/Xlib.h>
#undef KeyCode

namespace {

namespace F = ModifierFlag;

/// The keys the hotkey tap holds back at rest with the built-in hotkeys.
const QList<Griff> inRuhe{Griff{KeyCode::space, F::control | F::option}, Griff{KeyCode::a, F::control | F::option},
                          Griff{KeyCode::m, F::option}, Griff{KeyCode::s, F::option}};

/// The same while a take records or is processed.
QList<Griff> waehrendDerAufnahme()
{
    const quint64 jederModifier = F::shift | F::control | F::option | F::command | F::function;
    QList<Griff> griffe = inRuhe;
    for (const qint64 taste : {KeyCode::returnKey, KeyCode::keypadEnter, KeyCode::escape})
        griffe.append(Griff{taste, 0, jederModifier});
    return griffe;
}

void BM_Baseline_Rundreise(benchmark::State& state)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X server");
        return;
    }
    for (auto _ : state)
        XSync(display, False);
    XCloseDisplay(display);
}
BENCHMARK(BM_Baseline_Rundreise)->Unit(benchmark::kMicrosecond);

/// One take's start and end: the take's keys grabbed, then let go again.
void BM_GriffeEinerAufnahme(benchmark::State& state)
{
    X11Tastatur tastatur;
    if (!tastatur.starte([](const KeyEvent&) { return false; })) {
        state.SkipWithError("no X server");
        return;
    }
    tastatur.setzeGriffe(inRuhe);
    const QList<Griff> aufnahme = waehrendDerAufnahme();
    for (auto _ : state) {
        tastatur.setzeGriffe(aufnahme);
        tastatur.setzeGriffe(inRuhe);
        // The read the source queues after a change, as the program's event loop runs it.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GriffeEinerAufnahme)->Unit(benchmark::kMicrosecond);

/// The take's keys set again unchanged, as from recording to processing.
void BM_GriffeUnveraendert(benchmark::State& state)
{
    X11Tastatur tastatur;
    if (!tastatur.starte([](const KeyEvent&) { return false; })) {
        state.SkipWithError("no X server");
        return;
    }
    const QList<Griff> aufnahme = waehrendDerAufnahme();
    tastatur.setzeGriffe(aufnahme);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        tastatur.setzeGriffe(aufnahme);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GriffeUnveraendert)->Unit(benchmark::kMicrosecond);

} // namespace

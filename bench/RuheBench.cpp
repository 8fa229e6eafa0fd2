// The real program at rest: the time from its start to the idle bar on the screen, and its memory
// after a minute with nothing to do (resident and proportional set, from /proc). Run it inside the
// headless session:
//   scripts/headless build/bench/velmora_ruhe_bench
// VELMORA_RUHE_SEKUNDEN shortens the minute. Goals: start-up at most 120 ms, at most 80 MB resident
// and 35 MB proportional. The program also starts with a notes file of 200 and of 1,000 two-hour
// meeting notes: its start within 1.2 times the empty store's, its memory at most 2.5 times the
// file's size above it. Beside it, in the same run and started and measured the same way: a plain
// Qt program with one window (the tests' velmora-testfenster), and the least a Qt Quick program of
// this kind costs (velmora-quickfenster): a window of the hub's size with Qt Quick Controls, as the
// program shows at its start, and one small Qt Quick window alone, as the idle bar.
#include "LaufendesVelmora.h"
#include "Mitschriften.h"

#include "core/ListFile.h"

#include "support/FremdesFenster.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// How long the program rests before its memory is read.
int ruheSekunden()
{
    bool ok = false;
    const int sekunden = qEnvironmentVariableIntValue("VELMORA_RUHE_SEKUNDEN", &ok);
    return ok && sekunden >= 0 ? sekunden : 60;
}

/// Resident and proportional set of a process in MB, from its smaps_rollup; zeros when unreadable.
struct Speicher {
    double rss = 0;
    double pss = 0;
};
Speicher speicherVon(qint64 pid)
{
    Speicher s;
    QFile datei(u"/proc/%1/smaps_rollup"_s.arg(pid));
    if (!datei.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        if (teile.size() < 2)
            continue;
        if (teile[0] == "Rss:")
            s.rss = teile[1].toDouble() / 1024;
        else if (teile[0] == "Pss:")
            s.pss = teile[1].toDouble() / 1024;
    }
    return s;
}

void rasten()
{
    QTest::qWait(ruheSekunden() * 1000);
}

void melde(benchmark::State& state, const Speicher& s, double startMs)
{
    state.counters["start_ms"] = startMs;
    state.counters["rss_MB"] = s.rss;
    state.counters["pss_MB"] = s.pss;
}

// With the argument's number of two-hour meeting notes in the notes file (0, 200: a year, 1,000).
void BM_VelmoraInRuhe(benchmark::State& state)
{
    QByteArray notizen;
    if (state.range(0) > 0) {
        const TempHome vorlage;
        ListFile datei(u"notizen.json"_s);
        datei.save(zweiStundenMeetings(int(state.range(0))));
        notizen = TempHome::read(datei.path());
    }
    for (auto _ : state) {
        const TempHome home;
        if (!notizen.isEmpty())
            TempHome::write(home.data(u"notizen.json"_s), notizen);
        const LaufendesVelmora velmora(LaufendesVelmora::Optionen{
            .einstellungen = {{u"onboardingDone"_s, true}, {u"launchAtLogin"_s, false}, {u"playSounds"_s, false}},
        });
        QElapsedTimer uhr;
        uhr.start();
        // The idle bar is the program's first window on the screen.
        if (!QTest::qWaitFor([&velmora] { return !velmora.sichtbareFenster().isEmpty(); }, 20000)) {
            state.SkipWithError("keine Leiste auf dem Bildschirm");
            return;
        }
        const double startMs = double(uhr.nsecsElapsed()) / 1e6;
        rasten();
        melde(state, speicherVon(velmora.pid()), startMs);
        state.counters["notizen_MB"] = double(notizen.size()) / 1e6;
    }
}
BENCHMARK(BM_VelmoraInRuhe)->Arg(0)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Baseline_QtFenster(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        // It says "bereit" once its window is shown.
        const FremdesFenster fenster;
        if (fenster.fenster() == 0) {
            state.SkipWithError("kein Fenster");
            return;
        }
        const double startMs = double(uhr.nsecsElapsed()) / 1e6;
        rasten();
        melde(state, speicherVon(fenster.pid()), startMs);
    }
}
BENCHMARK(BM_Baseline_QtFenster)->Unit(benchmark::kMillisecond)->Iterations(1);

void quickFenster(benchmark::State& state, const QStringList& argumente)
{
    for (auto _ : state) {
        QProcess programm;
        programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer uhr;
        uhr.start();
        programm.start(QStringLiteral(VELMORA_QUICKFENSTER), argumente);
        // It says "bereit" after its first frame.
        if (!QTest::qWaitFor([&programm] { return programm.canReadLine() || programm.state() == QProcess::NotRunning; },
                             20000)
            || !programm.readLine().startsWith("bereit")) {
            state.SkipWithError("kein Fenster");
            return;
        }
        const double startMs = double(uhr.nsecsElapsed()) / 1e6;
        rasten();
        melde(state, speicherVon(programm.processId()), startMs);
        programm.kill();
        programm.waitForFinished(10000);
    }
}
BENCHMARK_CAPTURE(quickFenster, Baseline_QuickControlsFenster, QStringList())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(quickFenster, Baseline_QuickLeiste, QStringList{u"--leiste"_s})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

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
// program shows at its start, and one small Qt Quick window alone, as the idle bar. Last, how often
// the program wakes at rest among 500 other processes of the user (`BM_VelmoraWachheitInRuhe`):
// goal at most 2 clock ticks of processor time and 30 wake-ups a minute. And quitting while the notes
// are still being read after the start (`BM_BeendenWaehrendDesLesens`): goal at most 0.5 s.
#include "LaufendesVelmora.h"
#include "Mitschriften.h"

#include "core/ListFile.h"

#include "support/FremdesFenster.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

extern char** environ;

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

// The notes file of `anzahl` two-hour meeting notes as the notes store writes it; empty for none.
QByteArray notizenDatei(int anzahl)
{
    if (anzahl == 0)
        return {};
    const TempHome vorlage;
    ListFile datei(u"notizen.json"_s);
    datei.save(zweiStundenMeetings(anzahl));
    return TempHome::read(datei.path());
}

// With the argument's number of two-hour meeting notes in the notes file (0, 200: a year, 1,000).
void BM_VelmoraInRuhe(benchmark::State& state)
{
    const QByteArray notizen = notizenDatei(int(state.range(0)));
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

// Quitting (SIGTERM, as the session's logout) right as the idle bar shows, while the notes file of
// the argument's number of two-hour meeting notes is still being read after the start, to the
// program's end. Goal: at most 0.5 s with 1,000 notes; the empty store of the same run beside it.
void BM_BeendenWaehrendDesLesens(benchmark::State& state)
{
    const QByteArray notizen = notizenDatei(int(state.range(0)));
    for (auto _ : state) {
        const TempHome home;
        if (!notizen.isEmpty())
            TempHome::write(home.data(u"notizen.json"_s), notizen);
        LaufendesVelmora velmora(LaufendesVelmora::Optionen{
            .einstellungen = {{u"onboardingDone"_s, true}, {u"launchAtLogin"_s, false}, {u"playSounds"_s, false}},
        });
        if (!QTest::qWaitFor([&velmora] { return !velmora.sichtbareFenster().isEmpty(); }, 20000)) {
            state.SkipWithError("keine Leiste auf dem Bildschirm");
            return;
        }
        QElapsedTimer uhr;
        uhr.start();
        ::kill(pid_t(velmora.pid()), SIGTERM);
        // The event loop turns meanwhile: the tray host on the program's bus is this process.
        if (!QTest::qWaitFor([&velmora] { return velmora.prozess().state() == QProcess::NotRunning; }, 60000)) {
            state.SkipWithError("das Programm endete nicht");
            return;
        }
        state.counters["beenden_ms"] = double(uhr.nsecsElapsed()) / 1e6;
        if (!notizen.isEmpty() && TempHome::read(home.data(u"notizen.json"_s)) != notizen)
            state.SkipWithError("die Notizen wurden beim Beenden verändert");
    }
}
BENCHMARK(BM_BeendenWaehrendDesLesens)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Processor time (in clock ticks) and wake-ups of a process, summed over its threads, with the
/// thread that woke most.
struct Wachheit {
    long long ticks = 0;
    QHash<QString, long long> proFaden;
};
Wachheit wachheitVon(qint64 pid)
{
    Wachheit w;
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // After the command's closing parenthesis: state is field 3, utime 14 and stime 15.
        const QByteArray zeile = stat.readAll();
        const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
        if (felder.size() > 12)
            w.ticks = felder[11].toLongLong() + felder[12].toLongLong();
    }
    const QString aufgaben = u"/proc/%1/task"_s.arg(pid);
    for (const QString& faden : QDir(aufgaben).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(aufgaben + u'/' + faden + u"/status"_s);
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        long long wach = 0;
        for (const QByteArray& zeile : status.readAll().split('\n')) {
            if (zeile.startsWith("Name:"))
                name = QString::fromUtf8(zeile.mid(5).trimmed());
            else if (zeile.startsWith("voluntary_ctxt_switches:") || zeile.startsWith("nonvoluntary_ctxt_switches:"))
                wach += zeile.mid(zeile.indexOf(':') + 1).trimmed().toLongLong();
        }
        w.proFaden[name + u'/' + faden] += wach;
    }
    return w;
}

/// Processes that sleep, as the other programs of a desktop do; ended with the object.
class FremdeProzesse
{
public:
    explicit FremdeProzesse(int anzahl)
    {
        char programm[] = "sleep";
        char dauer[] = "3600";
        char* argumente[] = {programm, dauer, nullptr};
        for (int i = 0; i < anzahl; ++i) {
            pid_t pid = 0;
            if (posix_spawnp(&pid, "sleep", nullptr, nullptr, argumente, environ) == 0)
                m_pids.push_back(pid);
        }
    }
    ~FremdeProzesse()
    {
        for (const pid_t pid : m_pids)
            kill(pid, SIGKILL);
        for (const pid_t pid : m_pids)
            waitpid(pid, nullptr, 0);
    }
    FremdeProzesse(const FremdeProzesse&) = delete;
    FremdeProzesse& operator=(const FremdeProzesse&) = delete;

private:
    std::vector<pid_t> m_pids;
};

// The program at rest after its start, among 500 other processes of the user: its processor time
// in clock ticks and its wake-ups (context switches of all its threads) over the rest, counted
// per minute. Goal: at most 2 ticks and 30 wake-ups a minute.
void BM_VelmoraWachheitInRuhe(benchmark::State& state)
{
    const FremdeProzesse andere(int(state.range(0)));
    for (auto _ : state) {
        const TempHome home;
        const LaufendesVelmora velmora(LaufendesVelmora::Optionen{
            .einstellungen = {{u"onboardingDone"_s, true}, {u"launchAtLogin"_s, false}, {u"playSounds"_s, false}},
        });
        if (!QTest::qWaitFor([&velmora] { return !velmora.sichtbareFenster().isEmpty(); }, 20000)) {
            state.SkipWithError("keine Leiste auf dem Bildschirm");
            return;
        }
        // What follows the first frame (the notes, the calendar, the hub's pages) settles first.
        QTest::qWait(10000);
        const Wachheit vorher = wachheitVon(velmora.pid());
        QElapsedTimer uhr;
        uhr.start();
        rasten();
        const Wachheit nachher = wachheitVon(velmora.pid());
        const double minuten = double(uhr.elapsed()) / 60000.0;
        state.counters["ticks_pro_min"] = double(nachher.ticks - vorher.ticks) / minuten;
        // By thread: a thread that ended meanwhile (Qt's pool lets idle ones go) takes its count
        // with it, so only threads seen at the end count, from zero when they began meanwhile.
        QList<std::pair<long long, QString>> faeden;
        long long aufwachen = 0;
        for (auto it = nachher.proFaden.cbegin(); it != nachher.proFaden.cend(); ++it) {
            const long long mehr = it.value() - vorher.proFaden.value(it.key());
            aufwachen += mehr;
            if (mehr > 0)
                faeden.append({mehr, it.key()});
        }
        state.counters["aufwachen_pro_min"] = double(aufwachen) / minuten;
        std::sort(faeden.begin(), faeden.end(), std::greater<>());
        for (const auto& [anzahl, faden] : faeden)
            fprintf(stderr, "  %s: %lld\n", qPrintable(faden), anzahl);
    }
}
BENCHMARK(BM_VelmoraWachheitInRuhe)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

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

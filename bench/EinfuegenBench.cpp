// From the release of the dictation hotkey to the text in another application's field, through the
// real program with the loopback web service answering at once. Run under scripts/headless:
//   scripts/headless build/bench/velmora_einfuegen_bench
// Reported per take: the whole time, the part until the last piece reached the service, and the
// part from there to the text in the field. The service answers in the same turn it receives a
// piece, so the whole time is the program's own share (with the other application's paste). Goal:
// p50 at most 20 ms, p90 at most 30 ms; beside it, in the same run, setting the clipboard with xclip
// and sending Ctrl+V with xdotool to the same window.
#include "LaufendesVelmora.h"

#include "support/FremdesFenster.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

using namespace Qt::StringLiterals;

namespace {

/// The program, the service, the other window and the speech, made once for all repetitions.
struct Buehne {
    TempHome home;
    WebPeer peer;
    FremdesFenster fenster;
    std::unique_ptr<LaufendesVelmora> velmora;
    Display* tasten = XOpenDisplay(nullptr);
    QString rede;
    QElapsedTimer uhr;
    qint64 letztesStueck = 0;
    int takes = 0;
    bool bereit = false;

    Buehne()
    {
        uhr.start();
        QObject::connect(&peer, &WebPeer::angefragt, [this](const PeerAnfrage& a) {
            if (a.pfad() == u"/api/transcribe")
                letztesStueck = uhr.nsecsElapsed();
        });
        velmora = std::make_unique<LaufendesVelmora>(LaufendesVelmora::Optionen{
            .einstellungen = {{u"onboardingDone"_s, true},
                              {u"language"_s, u"de"_s},
                              {u"polishLevel"_s, u"sofort"_s},
                              {u"clipboardRestore"_s, u"keep"_s},
                              {u"duckAudio"_s, u"off"_s},
                              {u"playSounds"_s, false},
                              {u"launchAtLogin"_s, false}},
            .dienst = peer.basis(),
        });
        rede = home.dataHome() + u"/rede.wav"_s;
        bereit = tasten && QProcess::execute(u"espeak-ng"_s, {u"-v"_s, u"de"_s, u"-w"_s, rede, u"Guten Tag."_s}) == 0
                 && QTest::qWaitFor([this] { return !velmora->sichtbareFenster().isEmpty(); }, 20000)
                 // The hub opens at launch and takes the input focus; then the user clicks into the
                 // other window.
                 && QTest::qWaitFor([this] { return velmora->zeigtHub() && velmora->hatFokus(); }, 20000)
                 && fenster.nimmtTasten();
    }
    ~Buehne()
    {
        if (tasten)
            XCloseDisplay(tasten);
    }

    void taste(bool druck)
    {
        XTestFakeKeyEvent(tasten, XKeysymToKeycode(tasten, XStringToKeysym("Control_R")), druck, CurrentTime);
        XSync(tasten, False);
    }

    /// The recording pill is wider than the idle bar, and lower than the hub.
    bool pillZeigtAufnahme() const
    {
        const QList<QRect> alle = velmora->sichtbareFenster();
        return std::any_of(alle.cbegin(), alle.cend(),
                           [](const QRect& r) { return r.width() >= 80 && r.height() < 640; });
    }

    /// The field holds the text of every take and paste so far.
    bool textDa()
    {
        const QStringList& zeilen = fenster.zeilen();
        return std::any_of(zeilen.cbegin(), zeilen.cend(), [this](const QString& z) {
            return z.startsWith(u"text "_s) && z.count(u"Hallo Welt"_s) == takes;
        });
    }
};

/// The 90th percentile and the largest of the repetitions, beside Google Benchmark's own figures.
double p90(const std::vector<double>& werte)
{
    std::vector<double> sortiert = werte;
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert[std::min(sortiert.size() - 1, size_t(double(sortiert.size()) * 0.9))];
}
double hoechstens(const std::vector<double>& werte)
{
    return *std::max_element(werte.begin(), werte.end());
}

/// The processor time (user and system) in seconds from the text of a `stat` file of /proc.
double zeitAusStat(const QByteArray& zeile)
{
    // The fields after the command name in parentheses; utime and stime are the 14th and 15th.
    const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
    if (felder.size() < 13)
        return 0;
    return (felder[11].toDouble() + felder[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QByteArray lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

/// The processor time a process used so far, in seconds: the whole and the share of its threads
/// that a held take keeps busy (threads that ended count in the whole only).
struct Prozessorzeit {
    double ganz = 0;
    double haupt = 0;
    double aufnahme = 0;
    double tonserver = 0;

    static Prozessorzeit von(qint64 pid)
    {
        Prozessorzeit z;
        z.ganz = zeitAusStat(lies(u"/proc/%1/stat"_s.arg(pid)));
        const QString aufgaben = u"/proc/%1/task"_s.arg(pid);
        for (const QString& tid : QDir(aufgaben).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString ordner = aufgaben + u'/' + tid;
            const double zeit = zeitAusStat(lies(ordner + u"/stat"_s));
            const QByteArray name = lies(ordner + u"/comm"_s).trimmed();
            if (tid.toLongLong() == pid)
                z.haupt += zeit;
            else if (name.startsWith("velmora.aufnah"))
                z.aufnahme += zeit;
            // libpulse's threaded main loop, which the capture and the sounds use.
            else if (name == "threaded-ml")
                z.tonserver += zeit;
        }
        return z;
    }
};

/// The stage, made on first use; null, with the benchmark skipped, when it is not ready.
Buehne* buehne(benchmark::State& state)
{
    static Buehne b;
    if (b.bereit)
        return &b;
    state.SkipWithError("Programm, Dienst oder Fenster nicht bereit");
    return nullptr;
}

/// Holds the hotkey until the pill shows the take, then speaks into the microphone; false, with the
/// hotkey let go and the benchmark skipped, when no take began.
bool sprich(Buehne& b, benchmark::State& state)
{
    b.taste(true);
    if (!QTest::qWaitFor([&b] { return b.pillZeigtAufnahme(); }, 10000)) {
        b.taste(false);
        state.SkipWithError("keine Aufnahme");
        return false;
    }
    QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, b.rede});
    return true;
}

/// 50 single takes with their own measured time, with p90 and max beside Google Benchmark's figures.
void fuenfzigTakes(benchmark::internal::Benchmark* bench)
{
    bench->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(50)
        ->ComputeStatistics("p90", p90)
        ->ComputeStatistics("max", hoechstens);
}

void BM_LoslassenBisText(benchmark::State& state)
{
    Buehne* buehneOderNichts = buehne(state);
    if (!buehneOderNichts)
        return;
    Buehne& b = *buehneOderNichts;
    for (auto _ : state) {
        if (!sprich(b, state))
            return;
        ++b.takes;
        const qint64 los = b.uhr.nsecsElapsed();
        b.taste(false);
        // Woken by the field's own report of its text, not by a poll.
        if (!b.fenster.warteAufZeile([&b] { return b.textDa(); }, 20000)) {
            state.SkipWithError("kein Text im Feld");
            return;
        }
        const qint64 da = b.uhr.nsecsElapsed();
        state.SetIterationTime(double(da - los) / 1e9);
        state.counters["bis_dienst_ms"] = double(std::max<qint64>(b.letztesStueck - los, 0)) / 1e6;
        state.counters["ab_dienst_ms"] = double(da - std::max(b.letztesStueck, los)) / 1e6;
        // Back to idle before the next take.
        QTest::qWait(700);
    }
}
BENCHMARK(BM_LoslassenBisText)->Apply(fuenfzigTakes);

// The program's processor time per second of a held take (microphone, waveform, pieces to the
// service), in percent of one core, with the share of the main thread, the capture thread and the sound
// server client thread. Goal: at most 2 %. Baseline: the same program at rest.
void gehalten(benchmark::State& state, bool halten)
{
    Buehne* buehneOderNichts = buehne(state);
    if (!buehneOderNichts)
        return;
    Buehne& b = *buehneOderNichts;
    constexpr int sekunden = 10;
    for (auto _ : state) {
        // Speech first, so the take has text to paste; then the measured seconds.
        if (halten && !sprich(b, state))
            return;
        const Prozessorzeit vorher = Prozessorzeit::von(b.velmora->pid());
        QTest::qWait(sekunden * 1000);
        const Prozessorzeit nachher = Prozessorzeit::von(b.velmora->pid());
        const auto prozent = [](double sekundenVorher, double sekundenNachher) {
            return (sekundenNachher - sekundenVorher) / sekunden * 100;
        };
        state.counters["kern_prozent"] = prozent(vorher.ganz, nachher.ganz);
        state.counters["haupt_prozent"] = prozent(vorher.haupt, nachher.haupt);
        state.counters["aufnahme_prozent"] = prozent(vorher.aufnahme, nachher.aufnahme);
        state.counters["tonserver_prozent"] = prozent(vorher.tonserver, nachher.tonserver);
        if (halten) {
            // Let go: the take is pasted like every other, so the takes after it count on.
            ++b.takes;
            b.taste(false);
            (void)b.fenster.warteAufZeile([&b] { return b.textDa(); }, 20000);
        }
    }
}
BENCHMARK_CAPTURE(gehalten, Aufnahme, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(gehalten, Baseline_Ruhe, false)->Unit(benchmark::kSecond)->Iterations(1);

// Baseline in the same run and window: the text put on the clipboard with xclip, then Ctrl+V sent
// with xdotool, until the field shows it.
void BM_Baseline_XclipXdotool(benchmark::State& state)
{
    Buehne* buehneOderNichts = buehne(state);
    if (!buehneOderNichts)
        return;
    Buehne& b = *buehneOderNichts;
    for (auto _ : state) {
        ++b.takes;
        const qint64 los = b.uhr.nsecsElapsed();
        QProcess xclip;
        xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s});
        xclip.write("Hallo Welt");
        xclip.closeWriteChannel();
        xclip.waitForFinished(5000);
        QProcess::execute(u"xdotool"_s, {u"key"_s, u"--clearmodifiers"_s, u"ctrl+v"_s});
        if (!b.fenster.warteAufZeile([&b] { return b.textDa(); }, 20000)) {
            state.SkipWithError("kein Text im Feld");
            return;
        }
        state.SetIterationTime(double(b.uhr.nsecsElapsed() - los) / 1e9);
    }
}
BENCHMARK(BM_Baseline_XclipXdotool)->Apply(fuenfzigTakes);

} // namespace

// Whether another program records from a microphone: the rule over the capture streams, and the
// streams of the real sound server of the headless session ("mic" is its microphone, "speakers" its
// output), recorded from by parecord in processes of their own and by the program's own capture.
// A second server of the test's own stands for a server that stops answering or goes away.
#include "platform/linux/PulseAufnahmegeraet.h"
#include "platform/linux/PulseMikrofonbelegung.h"
#include "platform/linux/PulseVerbindung.h"

#include "support/Gelistet.h"

#include "EigenerTonserver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// A generous bound for the sound server to take note; never a measure of speed.
constexpr int genug = 60000;

TEST(MikrofonbelegungRegel, CountsOnlyARunningCaptureOfAnotherProcessFromAMicrophone)
{
    constexpr qint64 wir = 4242;
    const struct {
        const char* was;
        QList<Aufnahmestrom> stroeme;
        bool belegt;
    } faelle[] = {
        {"nothing records", {}, false},
        {"another process from a microphone", {{17, false, false}}, true},
        {"corked", {{17, true, false}}, false},
        {"from a monitor", {{17, false, true}}, false},
        {"our own capture", {{wir, false, false}}, false},
        {"a process that does not say which it is", {{0, false, false}}, true},
        {"one among others that do not count",
         {{wir, false, false}, {17, true, false}, {18, false, true}, {19, false, false}},
         true},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Mikrofonbelegung::belegt(fall.stroeme, wir), fall.belegt) << fall.was;
}

/// parecord in a process of its own, recording from `quelle` into nothing, for as long as it lives.
class Aufnehmer
{
public:
    explicit Aufnehmer(const QString& quelle)
    {
        m_prozess.setStandardOutputFile(QProcess::nullDevice());
        m_prozess.start(u"parecord"_s, {u"-d"_s, quelle});
    }
    ~Aufnehmer() { beende(); }
    Aufnehmer(const Aufnehmer&) = delete;
    Aufnehmer& operator=(const Aufnehmer&) = delete;

    qint64 pid() const { return m_prozess.processId(); }
    void beende()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(genug);
    }

private:
    QProcess m_prozess;
};

/// The server's stream of process `pid`, once the server lists it.
std::optional<Aufnahmestrom> stromVon(PulseMikrofonbelegung& belegung, qint64 pid)
{
    return gelistet([&] { return belegung.stroeme().value_or(QList<Aufnahmestrom>{}); },
                    [&](const Aufnahmestrom& strom) { return strom.pid == pid; }, genug);
}

TEST(PulseMikrofonbelegung, AnotherProgramRecordingTheMicrophoneCountsUntilItEnds)
{
    PulseMikrofonbelegung belegung;
    ASSERT_FALSE(belegung.belegt());
    Aufnehmer aufnehmer(u"mic"_s);
    const auto strom = stromVon(belegung, aufnehmer.pid());
    ASSERT_TRUE(strom);
    EXPECT_EQ(*strom, (Aufnahmestrom{aufnehmer.pid(), false, false}));
    EXPECT_TRUE(belegung.belegt());

    aufnehmer.beende();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !belegung.belegt(); }, genug));
}

TEST(PulseMikrofonbelegung, NeitherTheProgramsOwnCaptureNorAnOutputsMonitorCounts)
{
    PulseMikrofonbelegung belegung;
    PulseAufnahmegeraet geraet;
    geraet.installiereAbgriff(2048, geraet.eingabeformat(), [](const PcmPuffer&) {});
    geraet.starte();
    Aufnehmer vomMonitor(u"speakers.monitor"_s);

    const auto eigener = stromVon(belegung, QCoreApplication::applicationPid());
    ASSERT_TRUE(eigener);
    EXPECT_EQ(*eigener, (Aufnahmestrom{QCoreApplication::applicationPid(), false, false}));
    const auto monitor = stromVon(belegung, vomMonitor.pid());
    ASSERT_TRUE(monitor);
    EXPECT_EQ(*monitor, (Aufnahmestrom{vomMonitor.pid(), false, true}));
    EXPECT_FALSE(belegung.belegt());

    geraet.entferneAbgriff();
    geraet.stoppe();
}

TEST(PulseMikrofonbelegung, AskedInTheBackgroundAgainAndAgainItKeepsItsConnection)
{
    // The watcher asks every few seconds; each answer must leave the object whole for the next.
    auto belegung = std::make_shared<PulseMikrofonbelegung>();
    Aufnehmer aufnehmer(u"mic"_s);
    ASSERT_TRUE(stromVon(*belegung, aufnehmer.pid()));
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(QCoro::waitFor(belegung->frage()));
    }
    EXPECT_TRUE(belegung->belegt());
    // A question still under way when its owner lets go answers all the same.
    auto offen = belegung->frage();
    belegung.reset();
    EXPECT_TRUE(QCoro::waitFor(std::move(offen)));
}

/// A sound server of the test's own, with a microphone "stille", on a socket in a temporary folder.
class Zweitserver : public EigenerTonserver
{
public:
    explicit Zweitserver(const QString& ordner)
        : EigenerTonserver(ordner, u"module-null-source source_name=stille"_s)
    {}
};

TEST(PulseMikrofonbelegung, AServerThatDoesNotAnswerSaysNotInUseAndARestartedOneIsAskedAgain)
{
    const QTemporaryDir ordner;
    // Every connection of this process, and of the processes it starts, goes to the second server.
    qputenv("PULSE_SERVER", (u"unix:"_s + ordner.path() + u"/native"_s).toLocal8Bit());
    PulseMikrofonbelegung belegung;
    EXPECT_FALSE(belegung.belegt()); // no server yet

    {
        Zweitserver server(ordner.path());
        ASSERT_TRUE(QTest::qWaitFor([&] { return belegung.stroeme().has_value(); }, genug));
        Aufnehmer aufnehmer(u"stille"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return belegung.belegt(); }, genug));

        // A server that stops answering: the question ends with its time limit, not in use.
        server.halteAn();
        EXPECT_FALSE(belegung.belegt());
        server.machWeiter();
    }

    // The server went away, and another took its place: the next questions go to that one.
    const Zweitserver neuer(ordner.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return belegung.stroeme().has_value(); }, genug));
    const Aufnehmer aufnehmer(u"stille"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return belegung.belegt(); }, genug));
    qunsetenv("PULSE_SERVER");
}

TEST(PulseMikrofonbelegung, ItTellsOfEachCaptureStreamThatComesOrGoesUntilTheWatchEnds)
{
    QObject kontext;
    int meldungen = 0;
    // What the look that follows a report finds, as the call watcher looks.
    bool freiGemeldet = false;
    PulseMikrofonbelegung belegung;
    ASSERT_TRUE(belegung.beobachten(&kontext, [&] {
        ++meldungen;
        freiGemeldet = !belegung.belegt();
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return belegung.stroeme().has_value(); }, genug));
    QCoreApplication::processEvents();

    meldungen = 0;
    Aufnehmer aufnehmer(u"mic"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return meldungen > 0 && belegung.belegt(); }, genug));
    // Its going is told too: the reports of its start may still come in first, but a report
    // follows after which the microphone is free.
    freiGemeldet = false;
    aufnehmer.beende();
    EXPECT_TRUE(QTest::qWaitFor([&] { return freiGemeldet; }, genug));
    EXPECT_FALSE(belegung.belegt());

    // Once the watch has ended, nothing more is told.
    belegung.beobachten(nullptr, {});
    QCoreApplication::processEvents();
    meldungen = 0;
    const Aufnehmer zweiter(u"mic"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return belegung.belegt(); }, genug));
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, 0);
}

TEST(PulseMikrofonbelegung, AWatchGoesOnOnAServerThatCameLaterOrAnew)
{
    const QTemporaryDir ordner;
    qputenv("PULSE_SERVER", (u"unix:"_s + ordner.path() + u"/native"_s).toLocal8Bit());
    QObject kontext;
    int meldungen = 0;
    PulseMikrofonbelegung belegung(std::make_shared<PulseVerbindung>());
    ASSERT_TRUE(belegung.beobachten(&kontext, [&meldungen] { ++meldungen; }));

    for (int server = 0; server < 2; ++server) {
        QCoreApplication::processEvents();
        meldungen = 0;
        const Zweitserver zweit(ordner.path());
        // Connected once the server is there: it says so, since streams may have come meanwhile.
        // The report that the last server's recording ended may come in late, before this server
        // listens (and a recorder started then would find no server): so the server must answer too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return meldungen > 0 && belegung.stroeme().has_value(); }, genug)) << server;
        meldungen = 0;
        const Aufnehmer aufnehmer(u"stille"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return meldungen > 0 && belegung.belegt(); }, genug))
            << "server " << server << ", told " << meldungen << " times, in use: " << belegung.belegt();
    }
    qunsetenv("PULSE_SERVER");
}

} // namespace

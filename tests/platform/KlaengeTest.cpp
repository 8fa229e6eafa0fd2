// The session's sounds on the real sound server of the headless session: what PulseKlaenge plays on
// the default output "speakers" is recorded from its monitor with parec and compared with the file.
#include "platform/linux/PulseAusgabe.h"
#include "platform/linux/PulseKlaenge.h"
#include "platform/linux/PulseVerbindung.h"
#include "support/Mitschnitt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 44100;
/// Anything above about -50 dBFS counts as sound; the monitor of a null sink is exact silence.
constexpr int hoerbarAb = 100;
const QString lautsprecher = u"speakers"_s;

/// A sound file read as the program reads it, with its samples as 16-bit values.
struct Wav {
    pa_sample_spec art{};
    std::vector<qint16> samples;
};

std::optional<Wav> liesWav(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<PulseKlaenge::Klangdaten> pcm = PulseKlaenge::liesPcm(f.readAll());
    if (!pcm)
        return std::nullopt;
    Wav wav{.art = pcm->art, .samples = std::vector<qint16>(std::size_t(pcm->daten.size() / 2))};
    qFromLittleEndian<qint16>(pcm->daten.constData(), pcm->daten.size() / 2, wav.samples.data());
    return wav;
}

std::vector<qint16> klangdaten(Klang klang)
{
    auto wav = liesWav(PulseKlaenge::datei(klang));
    return wav ? std::move(wav->samples) : std::vector<qint16>();
}

int spitze(std::span<const qint16> samples)
{
    int hoechster = 0;
    for (const qint16 s : samples)
        hoechster = std::max(hoechster, std::abs(int(s)));
    return hoechster;
}

/// Where the audible part lies: from the first to the last sample above `schwelle`.
std::optional<std::pair<qsizetype, qsizetype>> hoerbar(std::span<const qint16> samples, int schwelle)
{
    const auto laut = [&](qint16 s) { return std::abs(int(s)) > schwelle; };
    const auto anfang = std::find_if(samples.begin(), samples.end(), laut);
    if (anfang == samples.end())
        return std::nullopt;
    const auto ende = std::find_if(samples.rbegin(), samples.rend(), laut).base() - 1;
    return std::pair{anfang - samples.begin(), ende - samples.begin()};
}

/// How far a recording strays from a sound heard at `lautstaerke`, 1 being full scale: the largest
/// difference, with both aligned at the end of the sound, where its fade-out reaches silence. The
/// monitor of an output may miss the first milliseconds of what starts playing (up to 10 ms here),
/// so the sound's first 20 ms are not compared.
double abweichung(std::span<const qint16> aufnahme, std::span<const qint16> klang, double lautstaerke)
{
    std::vector<qint16> erwartet(klang.size());
    std::transform(klang.begin(), klang.end(), erwartet.begin(),
                   [&](qint16 s) { return qint16(std::lround(s * lautstaerke)); });
    const auto teil = hoerbar(erwartet, 4);
    const auto gehoert = hoerbar(aufnahme, 4);
    if (!teil || !gehoert)
        return 1;
    const qsizetype vorlauf = rate * 20 / 1000;
    double beste = 1;
    // The fade-out ends within a sample or two of the same place at any volume; a few either way are tried.
    for (qsizetype verschiebung = -20; verschiebung <= 20; ++verschiebung) {
        const qsizetype versatz = gehoert->second + verschiebung - teil->second;
        if (teil->first + vorlauf + versatz < 0 || teil->second + versatz >= qsizetype(aufnahme.size()))
            continue;
        int groesste = 0;
        for (qsizetype i = teil->first + vorlauf; i <= teil->second; ++i)
            groesste = std::max(groesste, std::abs(aufnahme[i + versatz] - erwartet[i]));
        beste = std::min(beste, groesste / 32768.0);
    }
    return beste;
}

/// A second output, as when headphones are plugged in; removed again at the end.
class Kopfhoerer
{
public:
    Kopfhoerer()
    {
        QProcess pactl;
        pactl.start(u"pactl"_s, {u"load-module"_s, u"module-null-sink"_s, u"sink_name="_s + name});
        if (pactl.waitForFinished() && pactl.exitCode() == 0)
            m_modul = QString::fromLatin1(pactl.readAllStandardOutput().trimmed());
    }
    ~Kopfhoerer()
    {
        QProcess::execute(u"pactl"_s, {u"set-default-sink"_s, lautsprecher});
        if (!m_modul.isEmpty())
            QProcess::execute(u"pactl"_s, {u"unload-module"_s, m_modul});
    }

    /// Makes it the default output.
    bool alsStandard()
    {
        return !m_modul.isEmpty() && QProcess::execute(u"pactl"_s, {u"set-default-sink"_s, name}) == 0;
    }

    inline static const QString name = u"kopfhoerer"_s;

private:
    QString m_modul;
};

class KlaengeTest : public ::testing::Test
{
protected:
    KlaengeTest()
    {
        // The recordings are compared with the files, so the speakers play at full volume.
        PulseAusgabe ausgabe;
        ausgabe.setzeStumm(lautsprecher, false);
        ausgabe.setzeLautstaerke(lautsprecher, {1.0, 1.0});
        QProcess::execute(u"pactl"_s, {u"set-default-sink"_s, lautsprecher});
        // Silence keeps the speakers running: the monitor of an idle output hands on what it
        // records only every second or two.
        m_stille.setStandardInputFile(u"/dev/zero"_s);
        m_stille.start(u"pacat"_s, {u"--playback"_s, u"--device="_s + lautsprecher, u"--latency-msec=20"_s});
    }
    // Until the silence plays, the speakers may still be waking up and their monitor misses the
    // start of a sound; on a busy machine that start may take a while.
    void SetUp() override { ASSERT_TRUE(Mitschnitt::stromDa(m_stille, u"sink-inputs"_s)); }
    ~KlaengeTest() override
    {
        m_stille.kill();
        m_stille.waitForFinished();
    }

    QProcess m_stille;
    PulseKlaenge klaenge;
};

// What the sound server hands on is the file's own samples, scaled; rounding differs by a sample value or two.
constexpr double genau = 0.003;

const Klang alleKlaenge[] = {Klang::Pop, Klang::Tink, Klang::Basso};

} // namespace

TEST(KlangDateien, AreShortCleanPcmAtAHealthyLevel)
{
    for (const Klang klang : alleKlaenge) {
        SCOPED_TRACE(PulseKlaenge::datei(klang).toStdString());
        const auto wav = liesWav(PulseKlaenge::datei(klang));
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->art.format, PA_SAMPLE_S16LE);
        EXPECT_EQ(wav->art.channels, 1);
        EXPECT_EQ(int(wav->art.rate), rate);
        const auto klingt = hoerbar(wav->samples, 0);
        ASSERT_TRUE(klingt);
        const double sekunden = double(klingt->second - klingt->first + 1) / rate;
        EXPECT_GE(sekunden, 0.08);
        EXPECT_LE(sekunden, 0.35);
        const double hoechster = spitze(wav->samples) / 32768.0;
        EXPECT_LT(hoechster, 32767 / 32768.0);
        EXPECT_GT(hoechster, 0.1); // -20 dBFS
        // Faded in and out, so neither end clicks.
        EXPECT_LT(std::abs(wav->samples[klingt->first]), 328);
        EXPECT_LT(std::abs(wav->samples[klingt->second]), 328);
        // Silence after the sound: a player that ends its stream early cuts nothing audible.
        EXPECT_GE(double(qsizetype(wav->samples.size()) - 1 - klingt->second) / rate, 0.25);
    }
}

TEST(KlaengeOhneServer, PlayNothingAndFailNothing)
{
    // A fresh process, so that its connection meets the absent sound server for the first time.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("PULSE_SERVER", "unix:/nonexistent/velmora-kein-server");
            PulseKlaenge klaenge;
            for (const Klang klang : alleKlaenge)
                klaenge.spiele(klang, 1.0);
            // Asked for again once the connection has failed.
            const std::shared_ptr<PulseVerbindung> verbindung = PulseVerbindung::geteilt();
            {
                const PulseVerbindung::Sperre sperre(*verbindung);
                if (verbindung->bereit())
                    std::exit(1);
            }
            for (const Klang klang : alleKlaenge)
                klaenge.spiele(klang, 1.0);
            QCoreApplication::processEvents();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(KlaengeTest, EachSoundArrivesWholeAtTheDefaultOutput)
{
    for (const Klang klang : alleKlaenge) {
        SCOPED_TRACE(PulseKlaenge::datei(klang).toStdString());
        Mitschnitt mitschnitt(lautsprecher);
        ASSERT_TRUE(mitschnitt.laeuft());
        klaenge.spiele(klang, 1.0);
        EXPECT_TRUE(mitschnitt.warteAufEnde());
        EXPECT_LT(abweichung(mitschnitt.samples(), klangdaten(klang), 1.0), genau);
    }
}

TEST_F(KlaengeTest, TheVolumeScalesTheSoundUpToItsFullLevel)
{
    const struct {
        double lautstaerke;
        double gehoert;
    } faelle[] = {
        {0.5, 0.5},
        {0.25, 0.25},
        {1.7, 1.0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.lautstaerke);
        Mitschnitt mitschnitt(lautsprecher);
        ASSERT_TRUE(mitschnitt.laeuft());
        klaenge.spiele(Klang::Tink, fall.lautstaerke);
        EXPECT_TRUE(mitschnitt.warteAufEnde());
        EXPECT_LT(abweichung(mitschnitt.samples(), klangdaten(Klang::Tink), fall.gehoert), genau);
    }
}

TEST_F(KlaengeTest, NoVolumeIsSilence)
{
    // The long Basso at no volume, the short Tink at full: only the Tink may be heard.
    for (const double lautstaerke : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(lautstaerke);
        Mitschnitt mitschnitt(lautsprecher);
        ASSERT_TRUE(mitschnitt.laeuft());
        klaenge.spiele(Klang::Basso, lautstaerke);
        klaenge.spiele(Klang::Tink, 1.0);
        EXPECT_TRUE(mitschnitt.warteAufEnde());
        EXPECT_LT(abweichung(mitschnitt.samples(), klangdaten(Klang::Tink), 1.0), genau);
    }
}

TEST_F(KlaengeTest, ASoundStillPlayingStartsAgain)
{
    Mitschnitt mitschnitt(lautsprecher);
    ASSERT_TRUE(mitschnitt.laeuft());
    klaenge.spiele(Klang::Basso, 1.0);
    ASSERT_TRUE(mitschnitt.warteAufBeginn(0.1));
    klaenge.spiele(Klang::Basso, 1.0);
    EXPECT_TRUE(mitschnitt.warteAufEnde());
    // A tenth of a second of the first, then the whole sound once more; both measured from where
    // the wait for the first counted it as begun, its fade-in included. As the first stops, the
    // server may take back what it had mixed of it ahead of the output (within the 20 ms latency
    // the silence asks for), and the second starts there.
    const std::vector<qint16> basso = klangdaten(Klang::Basso);
    EXPECT_LT(abweichung(mitschnitt.samples(), basso, 1.0), genau);
    const auto teil = hoerbar(basso, hoerbarAb);
    const auto gehoert = hoerbar(mitschnitt.samples(), hoerbarAb);
    ASSERT_TRUE(teil && gehoert);
    EXPECT_GE(gehoert->second - gehoert->first, teil->second - teil->first + rate / 10 - rate / 50);
}

TEST_F(KlaengeTest, SoundsFollowANewDefaultOutput)
{
    {
        Mitschnitt mitschnitt(lautsprecher);
        ASSERT_TRUE(mitschnitt.laeuft());
        klaenge.spiele(Klang::Tink, 1.0);
        EXPECT_TRUE(mitschnitt.warteAufEnde());
        EXPECT_LT(abweichung(mitschnitt.samples(), klangdaten(Klang::Tink), 1.0), genau);
    }
    Kopfhoerer kopfhoerer;
    ASSERT_TRUE(kopfhoerer.alsStandard());
    Mitschnitt mitschnitt(Kopfhoerer::name);
    ASSERT_TRUE(mitschnitt.laeuft());
    klaenge.spiele(Klang::Tink, 1.0);
    EXPECT_TRUE(mitschnitt.warteAufEnde());
    EXPECT_LT(abweichung(mitschnitt.samples(), klangdaten(Klang::Tink), 1.0), genau);
}

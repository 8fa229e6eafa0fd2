// Real capture through the sound server of the headless session: what is played into "micfeed"
// arrives at the default microphone "mic". The speech comes from espeak-ng.
#include "media/PcmLeser.h"
#include "platform/linux/QtAufnahmegeraet.h"
#include "session/AudioRecorder.h"
#include "support/TempHome.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

std::vector<qint16> lies(const QString& datei, qint64* rate = nullptr)
{
    PcmLeser leser(datei);
    if (rate)
        *rate = leser.sampleRate();
    std::vector<qint16> alles;
    for (auto teil = leser.lies(1 << 16); !teil.empty(); teil = leser.lies(1 << 16))
        alles.insert(alles.end(), teil.begin(), teil.end());
    return alles;
}

/// Speech from espeak-ng at 16 kHz.
std::vector<qint16> sprich(const QString& ordner, const QString& text)
{
    const QString roh = ordner + u"/sprache.wav"_s;
    EXPECT_EQ(QProcess::execute(u"espeak-ng"_s, {u"-v"_s, u"de"_s, u"-w"_s, roh, text}), 0);
    PcmLeser leser(roh, 16000);
    std::vector<qint16> alles;
    for (auto teil = leser.lies(1 << 16); !teil.empty(); teil = leser.lies(1 << 16))
        alles.insert(alles.end(), teil.begin(), teil.end());
    return alles;
}

class AufnahmeTest : public ::testing::Test
{
protected:
    AufnahmeTest()
    {
        Aufnahmegeraet::setzeFabrik([] { return std::make_unique<QtAufnahmegeraet>(); });
    }
    ~AufnahmeTest() override { Aufnahmegeraet::setzeFabrik(nullptr); }

    TempHome home;
};

} // namespace

TEST_F(AufnahmeTest, SpeechFromTheMicrophoneBecomesATakeAndPiecesCutAtPauses)
{
    // Two sentences with a long pause between them, and silence after them.
    const std::vector<qint16> satz = sprich(home.dataHome(), u"Guten Morgen, das ist ein Test der Aufnahme."_s);
    ASSERT_GT(satz.size(), 16000u);
    std::vector<qint16> zuspielung = satz;
    zuspielung.resize(zuspielung.size() + 24000);
    zuspielung.insert(zuspielung.end(), satz.begin(), satz.end());
    zuspielung.resize(zuspielung.size() + 16000);
    const QString feed = home.dataHome() + u"/feed.wav"_s;
    wav::schreiben(feed, zuspielung, 16000);

    AudioRecorder recorder;
    recorder.minStueckSekunden = 1;
    recorder.maxStueckSekunden = 10;
    std::atomic<float> hoechsterLevel = 0;
    std::atomic<qint64> gereicht = 0;
    QMutex schloss;
    QList<int> indizes;
    QStringList stuecke;
    recorder.setOnLevel([&](float l) {
        float bisher = hoechsterLevel;
        while (l > bisher && !hoechsterLevel.compare_exchange_weak(bisher, l)) {
        }
    });
    recorder.setOnPuffer([&](const PcmPuffer& p) { gereicht += p.frames(); });
    recorder.setOnStueck([&](int index, const QString& datei) {
        QMutexLocker lock(&schloss);
        indizes.append(index);
        stuecke.append(datei);
    });

    recorder.starteEinmal();
    ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, feed}), 0);
    QThread::msleep(300); // the last blocks on their way from the server
    const auto take = recorder.stop();
    ASSERT_TRUE(take);

    qint64 rate = 0;
    const std::vector<qint16> aufgenommen = lies(*take, &rate);
    EXPECT_EQ(rate, 16000);
    EXPECT_EQ(qint64(aufgenommen.size()), gereicht.load());
    // Everything played arrived (the server may add a little before and after).
    EXPECT_GE(aufgenommen.size(), zuspielung.size() * 9 / 10);
    EXPECT_GT(hoechsterLevel.load(), 0.1f);
    EXPECT_LE(hoechsterLevel.load(), 1.0f);

    // The pause between the sentences ends the first piece; the silence at the end the second.
    QMutexLocker lock(&schloss);
    ASSERT_GE(stuecke.size(), 2);
    qint64 inStuecken = 0;
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        EXPECT_EQ(indizes[i], i);
        qint64 stueckRate = 0;
        const auto samples = lies(stuecke[i], &stueckRate);
        EXPECT_EQ(stueckRate, 16000);
        EXPECT_GT(samples.size(), 8000u);
        inStuecken += qint64(samples.size());
        QFile::remove(stuecke[i]);
    }
    EXPECT_LE(inStuecken, qint64(aufgenommen.size()));
    EXPECT_GE(inStuecken, qint64(satz.size() * 2));
    QFile::remove(*take);
}

TEST_F(AufnahmeTest, WithoutASoundServerTheRecorderHasNoMicrophone)
{
    QProcess probe;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"PULSE_SERVER"_s, u"unix:/nonexistent/velmora-kein-server"_s);
    probe.setProcessEnvironment(umgebung);
    probe.start(QStringLiteral(VELMORA_AUFNAHME_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), u"Drovanta 1 Kein Mikrofon verfügbar"_s);
}

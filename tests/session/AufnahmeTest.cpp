// Real capture through the sound server of the headless session: what is played into "micfeed"
// arrives at the default microphone "mic". The speech comes from espeak-ng.
#include "platform/linux/PulseAufnahmegeraet.h"
#include "session/AudioRecorder.h"
#include "support/Rede.h"
#include "support/TempHome.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

class AufnahmeTest : public ::testing::Test
{
protected:
    AufnahmeTest()
    {
        Aufnahmegeraet::setzeFabrik([] { return std::make_unique<PulseAufnahmegeraet>(); });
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
    const std::vector<qint16> aufgenommen = alleProben(*take, &rate);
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
        const auto samples = alleProben(stuecke[i], &stueckRate);
        EXPECT_EQ(stueckRate, 16000);
        EXPECT_GT(samples.size(), 8000u);
        inStuecken += qint64(samples.size());
        QFile::remove(stuecke[i]);
    }
    EXPECT_LE(inStuecken, qint64(aufgenommen.size()));
    EXPECT_GE(inStuecken, qint64(satz.size() * 2));
    QFile::remove(*take);
}

TEST_F(AufnahmeTest, TheCaptureDeliversEverySampleInOrderThroughItsLongerFragments)
{
    // A counting signal in the microphone's own format, so the server converts nothing: every frame
    // holds its number (modulo 16384, minus 8192) in every channel. The feed delivers nothing until
    // it plays, so the capture's first block, and its change to longer fragments after it, fall
    // inside the count; a lost, doubled or reordered frame breaks it.
    PulseAufnahmegeraet geraet;
    const PcmPuffer format = geraet.eingabeformat();
    ASSERT_GT(format.rate, 0);
    ASSERT_EQ(format.art, Probenart::Float32);
    const auto zahl = [](qint64 frame) { return int(frame % 16384 - 8192); };
    const qint64 frames = format.rate * 2;
    QByteArray zaehlung;
    for (qint64 f = 0; f < frames; ++f)
        for (int k = 0; k < format.kanaele; ++k) {
            const auto wert = qint16(zahl(f));
            zaehlung.append(reinterpret_cast<const char*>(&wert), 2);
        }
    const QString feed = home.dataHome() + u"/zaehlung.wav"_s;
    QFile datei(feed);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(wav::datei(1, format.rate, format.kanaele, 16, zaehlung));
    datei.close();

    QMutex schloss;
    std::vector<int> erster; // the first channel of everything captured, as 16-bit values
    std::vector<qint64> bloecke; // frames per block
    geraet.installiereAbgriff(AudioRecorder::abgriffRahmen, format, [&](const PcmPuffer& block) {
        QMutexLocker lock(&schloss);
        const auto* proben = reinterpret_cast<const float*>(block.daten.constData());
        for (qint64 f = 0; f < block.frames(); ++f)
            erster.push_back(qRound(proben[f * block.kanaele] * 32768.0f));
        bloecke.push_back(block.frames());
    });
    geraet.starte();
    QProcess zuspielung;
    zuspielung.start(u"paplay"_s, {u"-d"_s, u"micfeed"_s, feed});
    ASSERT_TRUE(zuspielung.waitForFinished());
    QThread::msleep(300); // the last blocks on their way from the server
    geraet.entferneAbgriff();
    geraet.stoppe();

    QMutexLocker lock(&schloss);
    // From the first frame captured (the feed may swallow a few milliseconds as it wakes), the count
    // runs on to the signal's last frame without a gap; after it comes silence or nothing.
    const auto anfang = std::find_if(erster.begin(), erster.end(), [](int v) { return v != 0; });
    ASSERT_NE(anfang, erster.end());
    auto ende = anfang;
    while (ende + 1 != erster.end() && ende[1] == (ende[0] + 8192 + 1) % 16384 - 8192)
        ++ende;
    EXPECT_EQ(*ende, zahl(frames - 1)) << "the count broke after " << (ende - anfang) << " frames";
    EXPECT_GE(ende - anfang, frames * 9 / 10);
    EXPECT_TRUE(std::all_of(ende + 1, erster.end(), [](int v) { return v == 0; }));
    // Blocks of whole frames, none longer than the tap allows.
    EXPECT_GE(bloecke.size(), 10u);
    EXPECT_TRUE(std::all_of(bloecke.begin(), bloecke.end(),
                            [](qint64 n) { return n > 0 && n <= AudioRecorder::abgriffRahmen; }));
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

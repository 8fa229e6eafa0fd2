// A dictation through the real microphone of the headless session: espeak-ng speech played into
// "micfeed" is recorded, sent in lossless pieces to the loopback service, inserted and kept; the
// speakers are lowered while it records and restored after.
#include "media/PcmLeser.h"
#include "platform/linux/PulseAusgabe.h"
#include "platform/linux/PulseAufnahmegeraet.h"
#include "session/SitzungTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

class EchteSitzung : public SitzungTest
{
public:
    EchteSitzung()
        : SitzungTest([] { return std::make_unique<PulseAufnahmegeraet>(); }, std::make_shared<PulseAusgabe>())
    {
        ausgabe->setzeLautstaerke(u"speakers"_s, {1.0, 1.0});
        ausgabe->setzeStumm(u"speakers"_s, false);
    }
    ~EchteSitzung() override { ausgabe->setzeLautstaerke(u"speakers"_s, {1.0, 1.0}); }

    double lautsprecher() { return ausgabe->lautstaerke(u"speakers"_s).value_or(Ausgabe::Kanaele{-1}).value(0); }
};

} // namespace

TEST_F(EchteSitzung, SpeechIsRecordedSentInsertedAndKept)
{
    const QString rede = m_home.dataHome() + u"/rede.wav"_s;
    ASSERT_EQ(QProcess::execute(u"espeak-ng"_s, {u"-v"_s, u"de"_s, u"-w"_s, rede, u"Schönen guten Tag allerseits."_s}),
              0);
    einstellungen.duckAudio = DuckMode::lower;
    baueSitzung();

    sitzung->keyPressed(SessionMode::dictate);
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    EXPECT_LT(lautsprecher(), 0.2);
    ASSERT_EQ(QProcess::execute(u"paplay"_s, {u"-d"_s, u"micfeed"_s, rede}), 0);
    zeit->vorspulen(2.0);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_NEAR(lautsprecher(), 1.0, 0.001);

    // The service got valid lossless pieces of the take.
    const auto anfragen = m_peer.anfragen(u"/api/transcribe"_s);
    ASSERT_FALSE(anfragen.isEmpty());
    for (const PeerAnfrage& a : anfragen) {
        EXPECT_TRUE(a.inhalt.contains("ftyp"));
        EXPECT_TRUE(a.inhalt.contains("alac"));
    }
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);

    zeit->vorspulen(SessionController::historieNachEinfuegen);
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    const QString wav = QDir(DataStore::audioDirectory()).filePath(store->history().first().audioFile);
    ASSERT_TRUE(QFile::exists(wav));
    PcmLeser leser(wav);
    EXPECT_EQ(leser.sampleRate(), 16000);
    qint64 frames = 0;
    for (auto teil = leser.lies(1 << 16); !teil.empty(); teil = leser.lies(1 << 16))
        frames += qint64(teil.size());
    EXPECT_GT(frames, 16000);
}

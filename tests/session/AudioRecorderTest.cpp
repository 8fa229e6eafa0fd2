// The recorder with an input that the test feeds block by block on its own thread, as the capture
// thread would: the piece cutting, the level, the take file and the start errors.
#include "session/AudioRecorder.h"

#include "core/Files.h"
#include "media/PcmLeser.h"
#include "support/TempHome.h"
#include "support/Zuspielgeraet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr float laut = 0.5f;
constexpr float still = 0.0f;

QStringList tempDateien(const QString& muster)
{
    return QDir(files::temporaryDirectory()).entryList({muster}, QDir::Files, QDir::Name);
}

class AudioRecorderTest : public ::testing::Test
{
protected:
    AudioRecorderTest()
        : recorder(z.fabrik())
    {}

    /// Feeds `sekunden` of input in blocks of 800 frames at 16 kHz (0.05 s; the last may be shorter).
    void spiele(double sekunden, float wert) { ASSERT_TRUE(z.spiele(sekunden, wert)) << "no tap installed"; }
    void sammleStuecke()
    {
        recorder.setOnStueck([this](int index, const QString& datei) {
            indizes.append(index);
            stuecke.append(datei);
        });
    }

    TempHome home;
    Zuspielung z;
    AudioRecorder recorder;
    QList<int> indizes;
    QStringList stuecke;
};

/// Frames of a piece, read back through the decoder.
qint64 frames(const QString& stueck)
{
    PcmLeser leser(stueck);
    EXPECT_EQ(leser.sampleRate(), 16000);
    qint64 n = 0;
    for (auto teil = leser.lies(1 << 16); !teil.empty(); teil = leser.lies(1 << 16))
        n += qint64(teil.size());
    return n;
}

struct Abschnitt {
    double sekunden;
    float wert;
};

struct SchnittFall {
    const char* name;
    double min, max;
    QList<Abschnitt> eingabe;
    QList<qint64> stueckFrames; // every reported piece, the one reported by stop included
};

void PrintTo(const SchnittFall& fall, std::ostream* os)
{
    *os << fall.name;
}

class StueckSchnitt : public AudioRecorderTest, public ::testing::WithParamInterface<SchnittFall>
{
};

} // namespace

TEST_P(StueckSchnitt, PiecesEndWhereTheRulesSay)
{
    const SchnittFall& fall = GetParam();
    recorder.minStueckSekunden = fall.min;
    recorder.maxStueckSekunden = fall.max;
    sammleStuecke();
    recorder.starteEinmal();
    for (const Abschnitt& a : fall.eingabe)
        spiele(a.sekunden, a.wert);
    const auto take = recorder.stop();
    ASSERT_TRUE(take);
    QFile::remove(*take);

    QList<qint64> laengen;
    for (const QString& s : stuecke)
        laengen.append(frames(s));
    EXPECT_EQ(laengen, fall.stueckFrames);
    QList<int> erwarteteIndizes;
    for (int i = 0; i < fall.stueckFrames.size(); ++i)
        erwarteteIndizes.append(i);
    EXPECT_EQ(indizes, erwarteteIndizes);

    // Every piece handed out is still there for its receiver, and nothing else is left behind.
    QStringList namen;
    for (const QString& s : stuecke)
        namen.append(QFileInfo(s).fileName());
    namen.sort();
    EXPECT_EQ(tempDateien(u"velmora-teil-*"_s), namen);
    static const QRegularExpression name(u"^velmora-teil-\\d+-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.m4a$"_s);
    for (const QString& n : namen)
        EXPECT_TRUE(name.match(n).hasMatch()) << n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StueckSchnitt,
    ::testing::Values(
        // Silence throughout: every piece ends at the block that brings it to 20 s.
        SchnittFall{"silence", 20, 100, {{45, still}}, {320000, 320000, 80000}},
        // Speech without a pause ends a piece at 100 s.
        SchnittFall{"speech_without_pause", 20, 100, {{101, laut}}, {1600000, 16000}},
        // 0.35 s of pause after 20 s of speech ends the piece with the block that completes it ...
        SchnittFall{"pause_ends_piece", 20, 100, {{20, laut}, {0.35, still}, {1, laut}}, {325600, 16000}},
        // ... 0.3 s does not.
        SchnittFall{"short_pause", 20, 100, {{20, laut}, {0.3, still}, {1, laut}}, {340800}},
        // Only the silence at the end of a piece counts: an early pause does not end it at 20 s.
        SchnittFall{"early_pause_forgotten", 20, 100, {{10, laut}, {1, still}, {10, laut}, {0.35, still}}, {341600}},
        // A last piece of half a second or less is dropped, one frame more is reported.
        SchnittFall{"tiny_last_piece", 20, 100, {{20, laut}, {0.35, still}, {0.5, laut}}, {325600}},
        SchnittFall{"last_piece_8001", 20, 100, {{20, laut}, {0.35, still}, {8001.0 / 16000, laut}}, {325600, 8001}},
        // The note-taker's short bounds.
        SchnittFall{"meeting_bounds", 5, 15, {{6, laut}, {0.4, still}, {16, laut}}, {101600, 240000, 16800}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioRecorderTest, NoPieceFilesWithoutAReceiver)
{
    recorder.minStueckSekunden = 1;
    recorder.starteEinmal();
    spiele(3, laut);
    spiele(1, still);
    const auto take = recorder.stop();
    EXPECT_TRUE(tempDateien(u"velmora-teil-*"_s).isEmpty());
    ASSERT_TRUE(take);
    QFile::remove(*take);
}

TEST_F(AudioRecorderTest, APieceWhoseReceiverWentIsDeleted)
{
    recorder.minStueckSekunden = 1;
    sammleStuecke();
    recorder.starteEinmal();
    spiele(2, laut);
    recorder.setOnStueck(nullptr);
    spiele(1, still);
    QFile::remove(recorder.stop().value_or(QString()));
    EXPECT_TRUE(stuecke.isEmpty());
    EXPECT_TRUE(tempDateien(u"velmora-teil-*"_s).isEmpty());
}

TEST_F(AudioRecorderTest, TheTakeIsA16kHzMonoWavOfEveryConvertedBlock)
{
    // 48 kHz stereo float, the usual format of a sound server.
    z.format = PcmPuffer{.rate = 48000, .kanaele = 2, .art = Probenart::Float32, .daten = {}};
    qint64 gereicht = 0;
    recorder.setOnPuffer([&](const PcmPuffer& p) {
        EXPECT_EQ(p.rate, 16000);
        EXPECT_EQ(p.kanaele, 1);
        EXPECT_EQ(p.art, Probenart::Int16);
        EXPECT_GT(p.frames(), 0);
        gereicht += p.frames();
    });
    recorder.starteEinmal();
    EXPECT_EQ(z.rahmen, AudioRecorder::abgriffRahmen);
    spiele(2, laut);
    const auto take = recorder.stop();
    ASSERT_TRUE(take);

    const QFileInfo info(*take);
    EXPECT_EQ(info.absolutePath(), QFileInfo(files::temporaryDirectory()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(u"^drovanta-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.wav$"_s)
                    .match(info.fileName())
                    .hasMatch());
    EXPECT_EQ(TempHome::mode(*take), 0600);

    const QByteArray bytes = TempHome::read(*take);
    ASSERT_GE(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    qint16 kanaele;
    qint32 rate;
    qint16 bits;
    qint32 datenBytes;
    std::memcpy(&kanaele, bytes.constData() + 22, 2);
    std::memcpy(&rate, bytes.constData() + 24, 4);
    std::memcpy(&bits, bytes.constData() + 34, 2);
    std::memcpy(&datenBytes, bytes.constData() + 40, 4);
    EXPECT_EQ(kanaele, 1);
    EXPECT_EQ(rate, 16000);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(datenBytes, bytes.size() - 44);
    EXPECT_EQ(datenBytes / 2, gereicht);
    // Two seconds at a third of the rate; the resampler keeps back a few frames at most.
    EXPECT_NEAR(double(gereicht), 32000, 64);
    QFile::remove(*take);
}

TEST_F(AudioRecorderTest, LevelIsFourteenTimesTheFirstChannelsRmsCappedAtOne)
{
    struct Fall {
        Probenart art;
        float wert;
        float level;
    };
    const QList<Fall> faelle = {
        {Probenart::Int16, 0.02f, 0.28f},    {Probenart::Int32, 0.02f, 0.28f}, {Probenart::Float32, 0.02f, 0.28f},
        {Probenart::UInt8, 0.0625f, 0.875f}, {Probenart::Float32, 0.5f, 1.0f}, {Probenart::Int16, 1.0f, 1.0f},
        {Probenart::Float32, 0.0f, 0.0f},
    };
    for (const Fall& fall : faelle) {
        z.format = PcmPuffer{.rate = 44100, .kanaele = 2, .art = fall.art, .daten = {}};
        QList<float> levels;
        recorder.setOnLevel([&](float l) { levels.append(l); });
        recorder.starteEinmal();
        z.abgriff(block(z.format, 2048, fall.wert));
        z.abgriff(block(z.format, 0, fall.wert));
        QFile::remove(recorder.stop().value_or(QString()));
        ASSERT_EQ(levels.size(), 2);
        EXPECT_NEAR(levels[0], fall.level, 0.002) << int(fall.art) << " " << fall.wert;
        EXPECT_EQ(levels[1], 0.0f);
    }
}

TEST_F(AudioRecorderTest, StopWithoutATakeGivesNothing)
{
    EXPECT_FALSE(recorder.stop());
    recorder.starteEinmal();
    const auto take = recorder.stop();
    ASSERT_TRUE(take);
    EXPECT_TRUE(QFile::exists(*take));
    EXPECT_FALSE(recorder.stop());
    QFile::remove(*take);
}

TEST_F(AudioRecorderTest, StartErrors)
{
    struct Fall {
        const char* name;
        PcmPuffer format;
        int code;
        QString text;
    };
    const QList<Fall> faelle = {
        {"no rate", PcmPuffer{.rate = 0, .kanaele = 1, .art = Probenart::Float32, .daten = {}}, 1,
         u"Kein Mikrofon verfügbar"_s},
        {"no channels", PcmPuffer{.rate = 48000, .kanaele = 0, .art = Probenart::Float32, .daten = {}}, 1,
         u"Kein Mikrofon verfügbar"_s},
        {"unknown samples", PcmPuffer{.rate = 48000, .kanaele = 1, .art = Probenart::Andere, .daten = {}}, 2,
         u"Audioformat-Fehler"_s},
    };
    for (const Fall& fall : faelle) {
        z.format = fall.format;
        try {
            recorder.starteEinmal();
            ADD_FAILURE() << fall.name << ": started";
        } catch (const DomainFehler& f) {
            EXPECT_EQ(f.domain(), u"Drovanta"_s) << fall.name;
            EXPECT_EQ(f.code(), fall.code) << fall.name;
            EXPECT_EQ(f.beschreibung(), fall.text) << fall.name;
        }
        EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty()) << fall.name;
        EXPECT_FALSE(recorder.stop()) << fall.name;
    }
}

TEST_F(AudioRecorderTest, ATapThatFailsOnceWorksOnTheRetryAndTheFirstFileIsGone)
{
    z.abgriffFehlschlaege = 1;
    try {
        recorder.starteEinmal();
        FAIL() << "the tap did not fail";
    } catch (const MikrofonNichtBereit& f) {
        EXPECT_EQ(f.domain(), u"Drovanta"_s);
        EXPECT_EQ(f.code(), 3);
        EXPECT_EQ(f.beschreibung(), u"Mikrofon nicht bereit — bitte nochmal versuchen"_s);
        EXPECT_EQ(f.ursache().beschreibung(), u"input format changed"_s);
    }
    EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty());

    recorder.starteEinmal();
    spiele(0.5, laut);
    const auto take = recorder.stop();
    ASSERT_TRUE(take);
    EXPECT_EQ(tempDateien(u"drovanta-*"_s), QStringList{QFileInfo(*take).fileName()});
    EXPECT_EQ(QFileInfo(*take).size(), 44 + 8000 * 2);
    QFile::remove(*take);
}

TEST_F(AudioRecorderTest, AnInputThatDoesNotStartPassesItsErrorOnAndLeavesNoFile)
{
    z.startFehler = 1;
    try {
        recorder.starteEinmal();
        FAIL() << "started";
    } catch (const DomainFehler& f) {
        EXPECT_EQ(f.domain(), u"PulseAudio"_s);
    }
    EXPECT_FALSE(z.abgriff);
    EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty());
    EXPECT_FALSE(recorder.stop());
}

TEST_F(AudioRecorderTest, AnAbandonedTakeLeavesNoFiles)
{
    recorder.minStueckSekunden = 1;
    sammleStuecke();
    recorder.starteEinmal();
    spiele(0.8, laut);
    // A new start while recording, and a recorder dropped while recording: nobody owns those files.
    recorder.starteEinmal();
    spiele(0.8, laut);
    {
        AudioRecorder zweiter(z.fabrik());
        zweiter.starteEinmal();
    }
    const auto take = recorder.stop();
    ASSERT_TRUE(take);
    EXPECT_EQ(tempDateien(u"drovanta-*"_s), QStringList{QFileInfo(*take).fileName()});
    EXPECT_EQ(stuecke.size(), 1);
    QFile::remove(*take);
}

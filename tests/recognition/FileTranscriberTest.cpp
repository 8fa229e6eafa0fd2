// The file transcriber: media files of every kind decoded to the 16 kHz WAV (fixtures made with
// Debian's ffmpeg program), and whole jobs against the loopback web service with the real data
// store and clean-up in a temporary home.
#include "core/DataStore.h"
#include "core/Fehler.h"
#include "core/Files.h"
#include "media/PcmLeser.h"
#include "recognition/FileTranscriber.h"
#include "service/APIError.h"
#include "service/DienstTest.h"
#include "service/Sitzung.h"
#include "support/Wav.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <QScopeGuard>

#include <cmath>
#include <csignal>
#include <future>

#include <sys/stat.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

void PrintTo(const FileTranscriber::Phase& phase, std::ostream* os)
{
    *os << "Phase(" << int(phase.art) << ", \"" << phase.text.toStdString() << "\", " << phase.done << "/"
        << phase.total << ")";
}

namespace {

const QString transcribePfad = u"/api/transcribe"_s;
const QString llmPfad = u"/api/llm"_s;

/// Makes a media file with the ffmpeg program; whether it worked.
bool ffmpeg(const QStringList& argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s} + argumente);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// The samples of a 16-bit mono WAV and its rate, read with the program's reader.
struct Ton {
    std::vector<qint16> samples;
    int rate = 0;

    double sekunden() const { return double(samples.size()) / rate; }
    /// The frequency of a pure tone, from its rising zero crossings.
    double frequenz() const
    {
        int kreuzungen = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            if (samples[i - 1] < 0 && samples[i] >= 0)
                ++kreuzungen;
        }
        return kreuzungen / sekunden();
    }
};

Ton lies(const QString& wav)
{
    PcmLeser leser(wav);
    Ton ton;
    ton.rate = leser.sampleRate();
    for (;;) {
        const std::vector<qint16> block = leser.lies(16000);
        if (block.empty())
            break;
        ton.samples.insert(ton.samples.end(), block.begin(), block.end());
    }
    return ton;
}

/// The converted files of the file transcriber still in the temporary folder.
QStringList reste()
{
    return QDir(files::temporaryDirectory()).entryList({u"nufo-src-*"_s, u"nufo-chunk-*"_s}, QDir::Files);
}

class DekodierTest : public ::testing::Test
{
protected:
    QString pfad(const QString& name) const { return m_home.dataHome() + u'/' + name; }

    /// Converts and reads the result; the converted file is removed afterwards.
    Ton wandle(const QString& datei)
    {
        const QString wav = FileTranscriber::convertToWavJetzt(datei);
        EXPECT_TRUE(QFileInfo(wav).fileName().startsWith(u"nufo-src-"_s));
        Ton ton = lies(wav);
        QFile::remove(wav);
        return ton;
    }

    TempHome m_home;
};

TEST_F(DekodierTest, EveryKindOfMediaBecomesSixteenKilohertzMonoWithItsLengthAndTone)
{
    struct Fall {
        const char* name;
        QStringList argumente;
        double sekunden;
        double frequenz;
    };
    const QList<Fall> faelle{
        {"stereo.mp3",
         {u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=3:sample_rate=44100"_s, u"-ac"_s, u"2"_s},
         3,
         440},
        {"video.mp4",
         {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=duration=2:size=64x48:rate=10"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
          u"sine=frequency=1000:duration=2:sample_rate=48000"_s, u"-c:v"_s, u"mpeg4"_s, u"-c:a"_s, u"aac"_s,
          u"-shortest"_s},
         2,
         1000},
        {"opus.ogg",
         {u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=660:duration=2:sample_rate=48000"_s, u"-c:a"_s,
          u"libopus"_s},
         2,
         660},
        {"raum.flac",
         {u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=300:duration=2:sample_rate=48000"_s, u"-af"_s,
          u"pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0"_s},
         2,
         300},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString datei = pfad(QString::fromLatin1(fall.name));
        ASSERT_TRUE(ffmpeg(fall.argumente + QStringList{datei}));
        Ton ton;
        try {
            ton = wandle(datei);
        } catch (const Fehler& f) {
            FAIL() << f.beschreibung().toStdString();
        }
        EXPECT_EQ(ton.rate, 16000);
        EXPECT_NEAR(ton.sekunden(), fall.sekunden, 0.1);
        EXPECT_NEAR(ton.frequenz(), fall.frequenz, fall.frequenz * 0.03);
    }
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(DekodierTest, FilesWithoutSoundOrNoMediaFailInGermanAndLeaveNothing)
{
    const QString video = pfad(u"stumm.mp4"_s);
    ASSERT_TRUE(ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=duration=1:size=64x48:rate=10"_s, u"-c:v"_s,
                        u"mpeg4"_s, video}));
    const QString text = pfad(u"brief.mp3"_s);
    TempHome::write(text, "Sehr geehrte Damen und Herren,\nanbei die Unterlagen.\n");
    const QString leer = pfad(u"leer.wav"_s);
    wav::schreiben(leer, {}, 16000);

    struct Fall {
        QString datei;
        std::optional<int> code;
    };
    for (const Fall& fall : QList<Fall>{{video, 10}, {text, std::nullopt}, {leer, 12}}) {
        SCOPED_TRACE(fall.datei.toStdString());
        try {
            FileTranscriber::convertToWavJetzt(fall.datei);
            ADD_FAILURE() << "converted";
        } catch (const DomainFehler& f) {
            if (fall.code) {
                EXPECT_EQ(f.domain(), u"Nufo"_s);
                EXPECT_EQ(f.code(), *fall.code);
            }
            EXPECT_FALSE(f.beschreibung().isEmpty());
            // German, without FFmpeg's own English words.
            EXPECT_FALSE(f.beschreibung().contains(u"Invalid"_s)) << f.beschreibung().toStdString();
        }
    }
    try {
        FileTranscriber::convertToWavJetzt(video);
    } catch (const DomainFehler& f) {
        EXPECT_EQ(f.beschreibung(), u"Die Datei enthält keine Audiospur."_s);
    }
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(DekodierTest, ATruncatedFileGivesWhatItHolds)
{
    const QString ganz = pfad(u"ganz.mp3"_s);
    ASSERT_TRUE(ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=4:sample_rate=44100"_s, ganz}));
    QFile quelle(ganz);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray alles = quelle.readAll();
    const QString halb = pfad(u"halb.mp3"_s);
    TempHome::write(halb, alles.left(alles.size() / 2));
    const Ton ton = wandle(halb);
    EXPECT_GT(ton.sekunden(), 1.5);
    EXPECT_LT(ton.sekunden(), 2.5);
}

// A disk that fills up while the file is converted: the conversion fails and leaves no part behind.
TEST_F(DekodierTest, AFullDiskFailsTheConversionAndLeavesNothing)
{
    const QString lang = pfad(u"lang.wav"_s);
    wav::schreiben(lang, std::vector<qint16>(16000 * 10, 500), 16000);
    const pid_t kind = fork();
    if (kind == 0) {
        // Writes beyond 64 KiB fail with EFBIG, as they do on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze{};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        int code = 3;
        try {
            QFile::remove(FileTranscriber::convertToWavJetzt(lang));
            code = 1;
        } catch (const DomainFehler& f) {
            code = f.beschreibung().isEmpty() ? 2 : 0;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(reste(), QStringList());
}

// A playlist naming a readable file of the user is refused before it opens anything, whatever its
// name says, and so is a list of files for concatenation.
TEST_F(DekodierTest, PlaylistsAndListsThatNameOtherFilesAreRefused)
{
    const QString geheim = pfad(u"tagebuch.wav"_s);
    std::vector<qint16> samples(16000, 1000);
    wav::schreiben(geheim, samples, 16000);
    const QString liste = pfad(u"liste.m3u8"_s);
    TempHome::write(liste, "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:1.0,\n" + QFile::encodeName(geheim)
                               + "\n#EXT-X-ENDLIST\n");
    const QString verkleidet = pfad(u"lied.mp3"_s);
    QFile::copy(liste, verkleidet);
    const QString verkettet = pfad(u"verkettet.txt"_s);
    TempHome::write(verkettet, "ffconcat version 1.0\nfile '" + QFile::encodeName(geheim) + "'\n");
    for (const QString& datei : {liste, verkleidet, verkettet}) {
        SCOPED_TRACE(datei.toStdString());
        EXPECT_THROW(FileTranscriber::convertToWavJetzt(datei), DomainFehler);
    }
    EXPECT_EQ(reste(), QStringList());
}

// The owner of a conversion cancels it (quitting does): it stops at its next second of audio,
// however much the file still holds, and leaves no part of its file behind.
TEST_F(DekodierTest, ACancelledConversionStopsAndLeavesNothing)
{
    const QString stille = pfad(u"stille.wav"_s);
    wav::endloseStille(stille, qint64(8) << 30);
    const Abbruch abbruch;
    auto lauf = std::async(std::launch::async, [stille, abbruch] {
        try {
            QFile::remove(FileTranscriber::convertToWavJetzt(stille, abbruch));
            return u"converted"_s;
        } catch (const Abgebrochen&) {
            return QString();
        } catch (const Fehler& f) {
            return f.beschreibung();
        }
    });
    const auto beenden = qScopeGuard([abbruch] { abbruch.ausloesen(); });
    // Until the converted file has grown by a megabyte.
    const bool waechst = QTest::qWaitFor(
        [] {
            const QStringList teile = reste();
            return !teile.isEmpty() && QFileInfo(files::temporaryDirectory() + u'/' + teile.first()).size() > (1 << 20);
        },
        60000);
    abbruch.ausloesen();
    EXPECT_TRUE(waechst);
    EXPECT_EQ(lauf.get(), QString());
    EXPECT_EQ(reste(), QStringList());
}

// ---- Whole jobs against the loopback web service ------------------------------------------------

class AuftragTest : public DienstTest
{
protected:
    AuftragTest()
    {
        anmelden();
        m_tr.store = &m_store;
        m_tr.config = [this] { return m_config; };
        m_config.language = u"de"_s;
        m_config.polishLevel = PolishLevel::standard;
    }

    /// A silent 16 kHz WAV of `sekunden`.
    QString aufnahme(double sekunden)
    {
        const QString datei = m_home.dataHome() + u"/aufnahme-"_s + QString::number(sekunden) + u".wav"_s;
        wav::schreiben(datei, std::vector<qint16>(size_t(std::llround(sekunden * 16000)), 0), 16000);
        return datei;
    }

    /// Every phase the transcriber shows, in order.
    QList<FileTranscriber::Phase> phasen()
    {
        return m_phasen;
    }

    bool endet(int ms = 60000)
    {
        return QTest::qWaitFor(
            [this] {
                const auto art = m_tr.phase().art;
                return art == FileTranscriber::Phase::Art::finished || art == FileTranscriber::Phase::Art::failed;
            },
            ms);
    }

    void SetUp() override
    {
        QObject::connect(&m_tr, &FileTranscriber::phaseChanged, [this] { m_phasen.append(m_tr.phase()); });
    }

    DataStore m_store;
    FileTranscriber m_tr;
    AppConfig m_config;
    QList<FileTranscriber::Phase> m_phasen;
};

using Phase = FileTranscriber::Phase;

TEST_F(AuftragTest, ALongFileReportsItsPiecesInOrderBeforeItIsPolished)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::json(200, R"({"text":"Teil"})"));
    m_peer.antworteImmer(llmPfad, PeerAntwort::json(200, R"({"text":"Drei Teile."})"));
    m_tr.transcribe(QUrl::fromLocalFile(aufnahme(250)));
    ASSERT_TRUE(endet());
    EXPECT_EQ(phasen(), (QList<Phase>{Phase::preparing(u"aufnahme-250.wav"_s), Phase::transcribing(0, 1),
                                      Phase::transcribing(1, 3), Phase::transcribing(2, 3), Phase::transcribing(3, 3),
                                      Phase::polishing(), Phase::finished(u"Drei Teile."_s)}));
    EXPECT_DOUBLE_EQ(m_tr.duration(), 250);
    EXPECT_EQ(m_tr.fileName(), u"aufnahme-250.wav"_s);
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 3);
    EXPECT_EQ(reste(), QStringList());
}

// The five-minute rule, the clean-up switch and the store decide whether the text is polished.
TEST_F(AuftragTest, OnlyAudioShorterThanFiveMinutesWithCleanUpAndAStoreIsPolished)
{
    struct Fall {
        double sekunden;
        bool cleanup;
        bool store;
        bool poliert;
    };
    m_peer.antworteImmer(transcribePfad, PeerAntwort::json(200, R"({"text":"  äh hallo welt \n"})"));
    m_peer.antworteImmer(llmPfad, PeerAntwort::json(200, R"({"text":"Hallo Welt."})"));
    for (const Fall& fall : QList<Fall>{{299.9, true, true, true}, {300, true, true, false}, {10, false, true, false},
                                        {10, true, false, false}}) {
        SCOPED_TRACE(fall.sekunden);
        SCOPED_TRACE(fall.cleanup);
        SCOPED_TRACE(fall.store);
        m_tr.reset();
        m_phasen.clear();
        m_peer.vergiss();
        m_config.cleanupEnabled = fall.cleanup;
        m_tr.store = fall.store ? &m_store : nullptr;
        const qsizetype vorher = m_store.history().size();
        m_tr.transcribe(QUrl::fromLocalFile(aufnahme(fall.sekunden)));
        ASSERT_TRUE(endet());
        EXPECT_EQ(m_peer.anfragen(llmPfad).size(), fall.poliert ? 1 : 0);
        EXPECT_EQ(m_phasen.contains(Phase::polishing()), fall.poliert);
        const QString text = fall.poliert
                                 ? u"Hallo Welt."_s
                                 : QStringList(qsizetype(std::ceil(fall.sekunden / 120)), u"äh hallo welt"_s).join(u' ');
        EXPECT_EQ(m_tr.phase(), Phase::finished(text));
        if (fall.store) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_store.history().size() == vorher + 1; }, 60000));
        } else {
            // Nothing is stored: a moment later there is still nothing.
            QTest::qWait(50);
            ASSERT_EQ(m_store.history().size(), vorher);
        }
        if (fall.store) {
            const HistoryItem& item = m_store.history().first();
            // The pieces' texts as the upload joined them.
            const QStringList stuecke(qsizetype(std::ceil(fall.sekunden / 120)), u"äh hallo welt"_s);
            EXPECT_EQ(item.raw, stuecke.join(u' '));
            EXPECT_EQ(item.cleaned, text);
            EXPECT_EQ(item.mode, u"datei"_s);
            EXPECT_EQ(item.appName, QFileInfo(aufnahme(fall.sekunden)).fileName());
            EXPECT_EQ(item.bundleId, QString());
            EXPECT_EQ(item.audioFile, QString());
            EXPECT_NEAR(item.seconds, fall.sekunden, 1e-6);
        }
    }
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(AuftragTest, FailuresShowTheServicesSentenceAndLeaveNoHistory)
{
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        QString meldung;
    };
    const QList<Fall> faelle{
        {"blank",
         [this] { m_peer.antworteImmer(transcribePfad, PeerAntwort::json(200, R"({"text":" \n "})")); },
         u"Keine Sprache erkannt"_s},
        {"402",
         [this] { m_peer.antworteImmer(transcribePfad, PeerAntwort::json(402, R"({"error":"limit"})")); },
         APIError::limitReached(std::nullopt).errorDescription()},
        {"abgemeldet",
         [this] {
             entfernen(Sitzung::accessToken);
             entfernen(Sitzung::refreshToken);
         },
         APIError::notSignedIn().errorDescription()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m_tr.reset();
        m_peer.vergiss();
        fall.vorbereiten();
        m_tr.transcribe(QUrl::fromLocalFile(aufnahme(3)));
        ASSERT_TRUE(endet());
        EXPECT_EQ(m_tr.phase(), Phase::failed(fall.meldung));
    }
    QTest::qWait(50);
    EXPECT_TRUE(m_store.history().isEmpty());
    EXPECT_EQ(reste(), QStringList());
}

// The window takes what a drop or the file dialog hands it: a pipe there blocked the decoding
// thread for good. A pipe or a folder fails at once with a sentence that names it.
TEST_F(AuftragTest, APipeOrAFolderGivenToTheWindowFailsByItsName)
{
    const QString leitung = m_home.dataHome() + u"/leitung.wav"_s;
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const QString ordner = m_home.dataHome();
    const struct {
        QString pfad;
        QString satz;
    } faelle[] = {
        {leitung, u"„leitung.wav“ ist eine Pipe, keine Datei."_s},
        {ordner, u"„"_s + QFileInfo(ordner).fileName() + u"“ ist ein Ordner, keine Datei."_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad.toStdString());
        m_tr.reset();
        m_tr.transcribe(QUrl::fromLocalFile(fall.pfad));
        ASSERT_TRUE(endet());
        EXPECT_EQ(m_tr.phase(), Phase::failed(fall.satz));
    }
    EXPECT_TRUE(m_peer.anfragen(transcribePfad).isEmpty());
    EXPECT_EQ(reste(), QStringList());
}

// A file sent while another runs: the old job ends unseen, the window shows only the new one.
TEST_F(AuftragTest, AJobOnlyStartsWhenIdleAndAResetJobNoLongerShowsItsState)
{
    m_config.cleanupEnabled = false;
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m_tr.transcribe(QUrl::fromLocalFile(aufnahme(2)));
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    // Not idle: ignored.
    m_tr.transcribe(QUrl::fromLocalFile(aufnahme(3)));
    EXPECT_EQ(m_tr.fileName(), u"aufnahme-2.wav"_s);

    m_tr.reset();
    EXPECT_EQ(m_tr.phase(), Phase::idle());
    m_tr.transcribe(QUrl::fromLocalFile(aufnahme(3)));
    ASSERT_TRUE(m_peer.warteAufGehaltene(2));
    m_phasen.clear();
    // The old job's answer comes first: its item goes into the history, its state nowhere.
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"alt"})"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_store.history().size() == 1; }, 60000));
    EXPECT_EQ(m_store.history().first().appName, u"aufnahme-2.wav"_s);
    EXPECT_EQ(m_tr.fileName(), u"aufnahme-3.wav"_s);
    EXPECT_FALSE(m_phasen.contains(Phase::finished(u"alt"_s)));
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"neu"})"));
    ASSERT_TRUE(endet());
    EXPECT_EQ(m_tr.phase(), Phase::finished(u"neu"_s));
    EXPECT_DOUBLE_EQ(m_tr.duration(), 3);
    // Finished: ignored until reset.
    m_tr.transcribe(QUrl::fromLocalFile(aufnahme(2)));
    EXPECT_EQ(m_tr.phase(), Phase::finished(u"neu"_s));
    // Not a local file: ignored.
    m_tr.reset();
    m_tr.transcribe(QUrl(u"https://example.org/a.mp3"_s));
    EXPECT_EQ(m_tr.phase(), Phase::idle());
    QTest::qWait(50);
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(AuftragTest, TheSavePanelProposesTheNameAndAFailedSaveSaysSo)
{
    for (const auto& [datei, vorschlag] : QList<std::pair<QString, QString>>{{u"Interview.mp3"_s, u"Interview.txt"_s},
                                                                             {u"band.live.m4a"_s, u"band.live.txt"_s},
                                                                             {u"Aufnahme"_s, u"Aufnahme.txt"_s}}) {
        EXPECT_EQ(FileTranscriber::vorgeschlagenerName(datei), vorschlag);
    }
    QString vorgeschlagen;
    QString ziel = m_home.dataHome() + u"/Interview.txt"_s;
    m_tr.speicherortWaehlen = [&](const QString& vorschlag) -> std::optional<QString> {
        vorgeschlagen = vorschlag;
        return ziel;
    };
    m_peer.antworteImmer(transcribePfad, PeerAntwort::json(200, R"({"text":"Grüße"})"));
    const QString interview = m_home.dataHome() + u"/Interview.wav"_s;
    wav::schreiben(interview, std::vector<qint16>(16000, 0), 16000);
    m_tr.transcribe(QUrl::fromLocalFile(interview));
    ASSERT_TRUE(endet());
    EXPECT_TRUE(m_tr.saveToFile(u"Grüße\n"_s));
    EXPECT_EQ(vorgeschlagen, u"Interview.txt"_s);
    QFile gesichert(ziel);
    ASSERT_TRUE(gesichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gesichert.readAll(), u"Grüße\n"_s.toUtf8());

    ziel = m_home.dataHome() + u"/fehlt/Interview.txt"_s;
    EXPECT_FALSE(m_tr.saveToFile(u"Grüße\n"_s));
    EXPECT_EQ(m_tr.speicherFehler(), u"„Interview.txt“ konnte nicht gesichert werden."_s);
}

} // namespace

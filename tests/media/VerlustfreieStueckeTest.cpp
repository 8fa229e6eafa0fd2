// Cutting a recording into lossless pieces, and the reader and writer the cutting stands on.
// Every piece must decode to exactly its stretch of the input; nothing may stay behind on failure.
#include "media/VerlustfreieStuecke.h"
#include "core/Fehler.h"
#include "core/Files.h"
#include "media/AlacSchreiber.h"
#include "media/FFmpegFehler.h"
#include "media/PcmLeser.h"
#include "media/Umwandler.h"
#include "support/QtPrinters.h"
#include "support/Wav.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace Qt::StringLiterals;

namespace {

// Speech-like and without patterns a codec could get right by luck: two tones, pseudo-random
// noise and, now and then, the two extreme sample values.
std::vector<qint16> testsignal(qint64 frames, int rate, quint32 saat = 1)
{
    std::vector<qint16> samples(static_cast<size_t>(frames));
    quint32 zustand = saat;
    for (qint64 i = 0; i < frames; ++i) {
        zustand = zustand * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / rate;
        const double ton =
            9000 * std::sin(2 * std::numbers::pi * 220 * t) + 6000 * std::sin(2 * std::numbers::pi * 1375 * t);
        const int rauschen = static_cast<int>((zustand >> 16) % 8001) - 4000;
        auto wert = static_cast<qint16>(std::lround(ton) + rauschen);
        if (i % 1499 == 7)
            wert = 32767;
        else if (i % 1511 == 11)
            wert = -32768;
        samples[static_cast<size_t>(i)] = wert;
    }
    return samples;
}

template <typename T>
QByteArray bytes(const std::vector<T>& werte)
{
    return {reinterpret_cast<const char*>(werte.data()), static_cast<qsizetype>(werte.size() * sizeof(T))};
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

QByteArray liesDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// 16-bit PCM; several channels are interleaved in `samples`.
void schreibeWav(const QString& pfad, const std::vector<qint16>& samples, int rate, int kanaele = 1)
{
    schreibeDatei(pfad, wav::datei(1, rate, kanaele, 16, bytes(samples)));
}

std::vector<qint16> liesAlles(const QString& pfad, std::optional<int> zielRate = std::nullopt)
{
    PcmLeser leser(pfad, zielRate);
    std::vector<qint16> alles;
    for (auto block = leser.lies(5000); !block.empty(); block = leser.lies(5000))
        alles.insert(alles.end(), block.begin(), block.end());
    return alles;
}

void schreibeAlac(const QString& pfad, const std::vector<qint16>& samples, int rate)
{
    Packformat format;
    format.sampleRate = rate;
    AlacSchreiber schreiber(pfad, format);
    schreiber.schreibe(samples);
    schreiber.schliessen();
}

// What libavformat and the decoder say about a file's streams, independent of PcmLeser.
struct Spur {
    unsigned streams = 0;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int rate = 0;
    int kanaele = 0;
    int bits = 0;
    AVSampleFormat decoderFormat = AV_SAMPLE_FMT_NONE;
};

Spur untersuche(const QString& pfad)
{
    Spur spur;
    AVFormatContext* roh = nullptr;
    if (avformat_open_input(&roh, QFile::encodeName(pfad).constData(), nullptr, nullptr) < 0)
        return spur;
    const FFmpegBesitz<AVFormatContext, avformat_close_input> eingabe(roh);
    if (avformat_find_stream_info(roh, nullptr) < 0 || roh->nb_streams == 0)
        return spur;
    spur.streams = roh->nb_streams;
    const AVCodecParameters* parameter = roh->streams[0]->codecpar;
    spur.codec = parameter->codec_id;
    spur.rate = parameter->sample_rate;
    spur.kanaele = parameter->ch_layout.nb_channels;
    const AVCodec* codec = avcodec_find_decoder(parameter->codec_id);
    const FFmpegBesitz<AVCodecContext, avcodec_free_context> decoder(avcodec_alloc_context3(codec));
    if (codec && decoder && avcodec_parameters_to_context(decoder.get(), parameter) >= 0
        && avcodec_open2(decoder.get(), codec, nullptr) >= 0) {
        spur.bits = decoder->bits_per_raw_sample;
        spur.decoderFormat = decoder->sample_fmt;
    }
    return spur;
}

const QRegularExpression
    stueckName(u"^nufo-chunk-(\\d+)-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.m4a$"_s);

// TMPDIR points into a folder of the test's own, so the private folder of the pieces starts
// empty and anything left behind shows. Input files live in a second folder beside it.
class Medien : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_alterTmp = qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        ASSERT_TRUE(m_tmp.isValid() && m_arbeit.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    }

    void TearDown() override
    {
        if (m_alterTmp)
            qputenv("TMPDIR", *m_alterTmp);
        else
            qunsetenv("TMPDIR");
    }

    QString privat() const { return files::temporaryDirectory(); }
    QString eingabe(const QString& name) const { return m_arbeit.filePath(name); }

    // Every file anywhere under the test's temporary folder, by name.
    QStringList reste() const
    {
        QStringList namen;
        QDirIterator it(m_tmp.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            namen.append(QFileInfo(it.next()).fileName());
        namen.sort();
        return namen;
    }

    QTemporaryDir m_tmp;
    QTemporaryDir m_arbeit;

private:
    std::optional<QByteArray> m_alterTmp;
};

TEST(Packformat, LosslessFormatIsAlacAt16kHzMono16Bit)
{
    Packformat format = VerlustfreieStuecke::verlustfreiPacken();
    EXPECT_EQ(format.format, u"alac"_s);
    EXPECT_EQ(format.sampleRate, 16000);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.bitDepthHint, 16);
    format.sampleRate = 8000;
    EXPECT_EQ(VerlustfreieStuecke::verlustfreiPacken().sampleRate, 16000) << "every call gives a fresh copy";
}

struct Schnitt {
    const char* fall;
    int rate;
    qint64 frames;
    double seconds;
    std::vector<qint64> stuecke; // frames of each piece
};

TEST_F(Medien, SplitCutsWholeSecondBlocksAndEveryPieceDecodesToItsStretch)
{
    // Frames per second at the two rates used.
    constexpr qint64 k16 = 16000;
    constexpr qint64 k8 = 8000;
    const Schnitt schnitte[] = {
        {"250 s at 120 s, 16 kHz", 16000, 250 * k16, 120, {120 * k16, 120 * k16, 10 * k16}},
        {"exactly 240 s at 120 s", 8000, 240 * k8, 120, {120 * k8, 120 * k8}},
        {"shorter than one piece", 8000, 50 * k8 + 1234, 120, {50 * k8 + 1234}},
        {"20.5 s pieces close after 21 blocks, 16 kHz", 16000, 50 * k16, 20.5, {21 * k16, 21 * k16, 8 * k16}},
        {"last block only partly filled", 8000, 25 * k8 + 2000, 10, {10 * k8, 10 * k8, 5 * k8 + 2000}},
        {"zero seconds give one block per piece", 8000, 3 * k8 + 100, 0, {k8, k8, k8, 100}},
        {"negative seconds give one block per piece", 8000, 2 * k8, -5, {k8, k8}},
        {"below one frame gives one block per piece", 8000, 2 * k8, 0.0001, {k8, k8}},
    };
    quint32 saat = 1;
    for (const Schnitt& schnitt : schnitte) {
        SCOPED_TRACE(schnitt.fall);
        const auto signal = testsignal(schnitt.frames, schnitt.rate, saat++);
        const QString wavPfad = eingabe(u"aufnahme.wav"_s);
        schreibeWav(wavPfad, signal, schnitt.rate);

        const QStringList stuecke = VerlustfreieStuecke::split(wavPfad, schnitt.seconds);

        ASSERT_EQ(stuecke.size(), qsizetype(schnitt.stuecke.size()));
        QStringList namen;
        qint64 anfang = 0;
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            SCOPED_TRACE(stuecke[i].toStdString());
            const QFileInfo info(stuecke[i]);
            EXPECT_EQ(info.absolutePath(), privat());
            const auto treffer = stueckName.match(info.fileName());
            ASSERT_TRUE(treffer.hasMatch());
            EXPECT_EQ(treffer.captured(1).toInt(), i);
            namen.append(info.fileName());

            const qint64 erwartet = schnitt.stuecke[size_t(i)];
            PcmLeser leser(stuecke[i]);
            EXPECT_EQ(leser.sampleRate(), schnitt.rate);
            EXPECT_EQ(leser.frames(), erwartet);
            const auto gelesen = liesAlles(stuecke[i]);
            ASSERT_EQ(qint64(gelesen.size()), erwartet);
            EXPECT_TRUE(std::equal(gelesen.begin(), gelesen.end(), signal.begin() + anfang)) << "not bit-exact";
            anfang += erwartet;
        }
        EXPECT_EQ(anfang, schnitt.frames);
        EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), namen.size()) << "each piece has its own UUID";

        namen.sort();
        EXPECT_EQ(reste(), namen) << "nothing but the listed pieces";
        for (const QString& stueck : stuecke)
            QFile::remove(stueck);
    }
}

TEST_F(Medien, RecordingWithoutFramesGivesNoPiece)
{
    const QString wavPfad = eingabe(u"leer.wav"_s);
    schreibeWav(wavPfad, {}, 16000);

    EXPECT_EQ(VerlustfreieStuecke::split(wavPfad, 120), QStringList());
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(Medien, PieceIsOneAlacTrackAt16kHzMono16BitInMpeg4)
{
    const QString wavPfad = eingabe(u"kurz.wav"_s);
    schreibeWav(wavPfad, testsignal(16000 * 3 + 500, 16000), 16000);

    const QStringList stuecke = VerlustfreieStuecke::split(wavPfad, 120);

    ASSERT_EQ(stuecke.size(), 1);
    const Spur spur = untersuche(stuecke[0]);
    EXPECT_EQ(spur.streams, 1u);
    EXPECT_EQ(spur.codec, AV_CODEC_ID_ALAC);
    EXPECT_EQ(spur.rate, 16000);
    EXPECT_EQ(spur.kanaele, 1);
    EXPECT_EQ(spur.bits, 16);
    EXPECT_EQ(spur.decoderFormat, AV_SAMPLE_FMT_S16P);
    // An MPEG-4 file type box with an MPEG-4 audio brand, not QuickTime's.
    const QByteArray kopf = liesDatei(stuecke[0]).left(12);
    EXPECT_EQ(kopf.mid(4, 4), "ftyp");
    EXPECT_TRUE(QList<QByteArray>({"M4A ", "isom", "mp41", "mp42"}).contains(kopf.mid(8, 4)))
        << kopf.mid(8, 4).toStdString();
    QFile::remove(stuecke[0]);
}

struct Unlesbar {
    const char* fall;
    QByteArray inhalt;
    bool vorhanden; // false: there is no file at all
    std::optional<int> code;
    QString textAnfang;
};

QByteArray muell(int laenge)
{
    QByteArray daten(laenge, '\0');
    quint32 zustand = 7;
    for (char& c : daten) {
        zustand = zustand * 1103515245u + 12345u;
        c = static_cast<char>(zustand >> 24);
    }
    return daten;
}

TEST_F(Medien, UnreadableInputThrowsFFmpegErrorAndLeavesNoPiece)
{
    const Unlesbar faelle[] = {
        {"missing file", {}, false, AVERROR(ENOENT), u"Audiodatei konnte nicht geöffnet werden ("_s},
        {"empty file", {}, true, std::nullopt, {}},
        {"random bytes", muell(20000), true, std::nullopt, {}},
        {"WAV of an unknown codec", wav::datei(0x7777, 16000, 1, 16, QByteArray(32000, '\1')), true, std::nullopt, {}},
        {"subtitles without audio",
         "1\n00:00:01,000 --> 00:00:02,500\nHallo Welt\n\n2\n00:00:03,000 --> 00:00:04,000\nTschüss\n\n", true,
         AVERROR_STREAM_NOT_FOUND, u"Die Datei enthält keine Tonspur ("_s},
    };
    for (const Unlesbar& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QString pfad = eingabe(u"eingabe.wav"_s);
        QFile::remove(pfad);
        if (fall.vorhanden)
            schreibeDatei(pfad, fall.inhalt);
        try {
            const QStringList stuecke = VerlustfreieStuecke::split(pfad, 1);
            ADD_FAILURE() << "no error, " << stuecke.size() << " pieces";
        } catch (const DomainFehler& fehler) {
            EXPECT_EQ(fehler.domain(), u"FFmpeg"_s);
            EXPECT_LT(fehler.code(), 0);
            if (fall.code) {
                EXPECT_EQ(fehler.code(), *fall.code);
            }
            EXPECT_TRUE(fehler.beschreibung().startsWith(fall.textAnfang)) << fehler.beschreibung().toStdString();
            EXPECT_TRUE(fehler.beschreibung().endsWith(u')')) << fehler.beschreibung().toStdString();
        }
        EXPECT_EQ(reste(), QStringList());
    }
}

// An ALAC recording whose later packets are damaged: 0xA0 starts an ALAC element the decoder
// rejects, so reading fails after the first seconds came through.
QString beschaedigteAufnahme(const QString& pfad)
{
    schreibeAlac(pfad, testsignal(qint64{8000} * 10, 8000), 8000);
    QByteArray inhalt = liesDatei(pfad);
    const auto mdat = inhalt.indexOf("mdat");
    if (mdat < 4)
        return {};
    const auto ende = mdat - 4 + qFromBigEndian<quint32>(inhalt.constData() + mdat - 4);
    const auto mitte = (mdat + 4 + ende) / 2;
    std::fill(inhalt.begin() + mitte, inhalt.begin() + ende, char(0xA0));
    schreibeDatei(pfad, inhalt);
    return pfad;
}

TEST_F(Medien, ReadErrorPartWayRemovesThePiecesAlreadyWritten)
{
    const QString pfad = beschaedigteAufnahme(eingabe(u"beschaedigt.m4a"_s));
    ASSERT_FALSE(pfad.isEmpty());
    {
        // The damage lies behind the first seconds: pieces are written before the error comes.
        PcmLeser leser(pfad);
        EXPECT_EQ(leser.lies(8000).size(), 8000u);
        EXPECT_EQ(leser.lies(8000).size(), 8000u);
        const auto bisZumEnde = [&leser] {
            while (!leser.lies(8000).empty()) {
            }
        };
        EXPECT_THROW(bisZumEnde(), DomainFehler);
    }

    try {
        VerlustfreieStuecke::split(pfad, 1);
        ADD_FAILURE() << "no error";
    } catch (const DomainFehler& fehler) {
        EXPECT_EQ(fehler.domain(), u"FFmpeg"_s);
        EXPECT_LT(fehler.code(), 0);
    }
    EXPECT_EQ(reste(), QStringList());
}

TEST_F(Medien, UnsafePrivateFolderThrowsAndWritesNothing)
{
    const QString wavPfad = eingabe(u"aufnahme.wav"_s);
    schreibeWav(wavPfad, testsignal(qint64{8000} * 2, 8000), 8000);
    // A link where the private folder belongs is never used.
    const QString fremd = eingabe(u"fremd"_s);
    ASSERT_TRUE(QDir().mkdir(fremd));
    ASSERT_TRUE(QFile::link(fremd, m_tmp.filePath(u"velmora-"_s + QString::number(::getuid()))));

    try {
        VerlustfreieStuecke::split(wavPfad, 1);
        ADD_FAILURE() << "no error";
    } catch (const DomainFehler& fehler) {
        EXPECT_EQ(fehler.domain(), u"FFmpeg"_s);
    }
    EXPECT_EQ(QDir(fremd).entryList(QDir::Files), QStringList());
}

struct Schreibweise {
    const char* fall;
    std::vector<int> portionen; // samples per schreibe call
};

TEST_F(Medien, WriterDecodesBitForBitWhateverTheWritePortions)
{
    // ALAC's frames hold 4096 samples: portions around that length.
    const Schreibweise weisen[] = {
        {"one sample", {1}},
        {"exactly one frame", {4096}},
        {"two frames in one call", {8192}},
        {"across frame edges", {4095, 1, 4097, 3, 10000}},
        {"many tiny portions", std::vector<int>(300, 7)},
    };
    for (const Schreibweise& weise : weisen) {
        SCOPED_TRACE(weise.fall);
        qint64 summe = 0;
        for (const int n : weise.portionen)
            summe += n;
        const auto signal = testsignal(summe, 8000, 3);
        const QString pfad = eingabe(u"stueck.m4a"_s);
        {
            Packformat format;
            format.sampleRate = 8000;
            AlacSchreiber schreiber(pfad, format);
            qint64 pos = 0;
            for (const int n : weise.portionen) {
                schreiber.schreibe(std::span(signal).subspan(size_t(pos), size_t(n)));
                pos += n;
            }
            EXPECT_EQ(schreiber.geschriebeneFrames(), summe);
            schreiber.schliessen();
            schreiber.schliessen();
        }
        PcmLeser leser(pfad);
        EXPECT_EQ(leser.frames(), summe);
        EXPECT_EQ(liesAlles(pfad), signal);
    }
}

// The frames are packed where that pays and stored plainly where it does not; either way every
// sample comes back. Silence is long runs of zeros, a square wave only steps, noise does not pack.
TEST_F(Medien, WriterPacksWhatPacksAndKeepsEverySample)
{
    const qint64 frames = 3 * 4096 + 1000;
    std::vector<qint16> ton(static_cast<size_t>(frames));
    for (qint64 i = 0; i < frames; ++i)
        ton[size_t(i)] = static_cast<qint16>(std::lround(3000 * std::sin(2 * std::numbers::pi * 180 * double(i) / 16000)));
    std::vector<qint16> rauschen(static_cast<size_t>(frames));
    quint32 zustand = 7;
    for (auto& wert : rauschen) {
        zustand = zustand * 1664525u + 1013904223u;
        wert = static_cast<qint16>(zustand >> 16);
    }
    std::vector<qint16> stilleMitKnacken(static_cast<size_t>(frames), 0);
    for (qint64 i = 0; i < frames; i += 2999)
        stilleMitKnacken[size_t(i)] = (i / 2999) % 2 ? qint16(-32768) : qint16(32767);
    std::vector<qint16> rechteck(static_cast<size_t>(frames));
    for (qint64 i = 0; i < frames; ++i)
        rechteck[size_t(i)] = (i / 40) % 2 ? qint16(20000) : qint16(-20000);

    // A spoken sentence: 51 % of its size here; FFmpeg's encoder, with its adaptive prediction,
    // packs it into 47 %.
    QFile aufnahme(u"" VELMORA_TESTAUFNAHME ""_s);
    ASSERT_TRUE(aufnahme.open(QIODevice::ReadOnly));
    const QByteArray sprachBytes = aufnahme.readAll();
    std::vector<qint16> sprache(size_t(sprachBytes.size() / 2));
    std::memcpy(sprache.data(), sprachBytes.constData(), sprache.size() * 2);

    const qint64 roh = frames * 2;
    const struct {
        const char* fall;
        const std::vector<qint16>& signal;
        qint64 hoechstens; // bytes of the whole file
    } faelle[] = {
        {"speech", sprache, qint64(sprache.size()) * 2 * 55 / 100},
        {"a quiet tone", ton, roh * 65 / 100},
        {"silence with clicks", stilleMitKnacken, roh / 10},
        {"a square wave", rechteck, roh * 7 / 10},
        {"full-scale noise", rauschen, roh + 2000},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const QString pfad = eingabe(u"stueck.m4a"_s);
        schreibeAlac(pfad, fall.signal, 16000);
        EXPECT_LE(QFileInfo(pfad).size(), fall.hoechstens);
        EXPECT_EQ(liesAlles(pfad), fall.signal);
    }
}

// A take converts its audio and writes its pieces; the codec libraries (libavcodec, libavformat
// and about a hundred behind them) are needed only for reading files and must stay unloaded.
TEST_F(Medien, TakesPathLoadsOnlyTheConversionLibrary)
{
    const auto geladen = [](const char* name) {
        QFile karte(u"/proc/self/maps"_s);
        return karte.open(QIODevice::ReadOnly) && karte.readAll().contains(name);
    };
    ASSERT_FALSE(geladen("libavcodec")) << "loaded before the test";

    PcmPuffer format;
    format.rate = 48000;
    format.kanaele = 2;
    Umwandler umwandler(format, 16000);
    PcmPuffer block = format;
    block.daten = bytes(testsignal(9600, 48000));
    const PcmPuffer mono = umwandler.wandle(block, 2000);
    ASSERT_GT(mono.daten.size(), 0);
    const std::span proben(reinterpret_cast<const qint16*>(mono.daten.constData()), size_t(mono.daten.size() / 2));
    {
        AlacSchreiber schreiber(eingabe(u"stueck.m4a"_s), VerlustfreieStuecke::verlustfreiPacken());
        schreiber.schreibe(proben);
        schreiber.schliessen();
    }
    EXPECT_TRUE(geladen("libswresample"));
    EXPECT_FALSE(geladen("libavcodec"));
    EXPECT_FALSE(geladen("libavformat"));
}

TEST_F(Medien, WriterLeftOpenStillFinishesTheFileAndReplacesAnOldOne)
{
    const QString pfad = eingabe(u"stueck.m4a"_s);
    schreibeDatei(pfad, muell(100000));
    const auto signal = testsignal(20000, 16000, 5);
    {
        AlacSchreiber schreiber(pfad, VerlustfreieStuecke::verlustfreiPacken());
        schreiber.schreibe(signal);
    }
    EXPECT_EQ(liesAlles(pfad), signal);
}

TEST_F(Medien, WriterRefusesWhatItCannotMake)
{
    Packformat stereo;
    stereo.channels = 2;
    const struct {
        const char* fall;
        QString pfad;
        Packformat format;
    } faelle[] = {
        {"folder missing", eingabe(u"fehlt/stueck.m4a"_s), Packformat{}},
        {"two channels", eingabe(u"stereo.m4a"_s), stereo},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        try {
            AlacSchreiber schreiber(fall.pfad, fall.format);
            ADD_FAILURE() << "no error";
        } catch (const DomainFehler& fehler) {
            EXPECT_EQ(fehler.domain(), u"FFmpeg"_s);
            EXPECT_TRUE(fehler.beschreibung().contains(u"Audiostück"_s)) << fehler.beschreibung().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(fall.pfad));
    }
}

TEST_F(Medien, ReaderReturnsExactlyWhatIsAskedForUntilTheEnd)
{
    const auto signal = testsignal(10000, 8000, 9);
    const QString wavPfad = eingabe(u"quelle.wav"_s);
    const QString alacPfad = eingabe(u"quelle.m4a"_s);
    schreibeWav(wavPfad, signal, 8000);
    schreibeAlac(alacPfad, signal, 8000);

    for (const QString& pfad : {wavPfad, alacPfad}) {
        SCOPED_TRACE(pfad.toStdString());
        PcmLeser leser(pfad);
        EXPECT_EQ(leser.sampleRate(), 8000);
        EXPECT_EQ(leser.frames(), 10000);
        EXPECT_TRUE(leser.lies(0).empty());
        std::vector<qint16> alles;
        // Across the 4096-sample ALAC frames and the WAV packets, so leftovers are kept.
        for (const auto& [wunsch, erwartet] : std::vector<std::pair<qint64, size_t>>{
                 {1, 1}, {7, 7}, {4095, 4095}, {4097, 4097}, {1000, 1000}, {5000, 800}, {5000, 0}, {1, 0}}) {
            const auto block = leser.lies(wunsch);
            EXPECT_EQ(block.size(), erwartet) << "asked for " << wunsch;
            alles.insert(alles.end(), block.begin(), block.end());
        }
        EXPECT_EQ(alles, signal);
    }
}

TEST_F(Medien, ReaderMixesDownAndConvertsToSixteenBit)
{
    // Stereo: each frame is the mean of its two channels (rounded either way).
    std::vector<qint16> stereo;
    std::vector<qint16> mittel;
    const auto links = testsignal(3000, 8000, 11);
    const auto rechts = testsignal(3000, 8000, 12);
    for (size_t i = 0; i < links.size(); ++i) {
        stereo.push_back(links[i]);
        stereo.push_back(rechts[i]);
        mittel.push_back(static_cast<qint16>((links[i] + rechts[i]) / 2));
    }
    const QString stereoPfad = eingabe(u"stereo.wav"_s);
    schreibeWav(stereoPfad, stereo, 8000, 2);
    PcmLeser stereoLeser(stereoPfad);
    EXPECT_EQ(stereoLeser.frames(), 3000);
    const auto gemischt = liesAlles(stereoPfad);
    ASSERT_EQ(gemischt.size(), mittel.size());
    for (size_t i = 0; i < mittel.size(); ++i)
        ASSERT_NEAR(gemischt[i], mittel[i], 1) << "frame " << i;

    // Float samples: full scale is 32768, clipped at the top.
    const std::vector<float> fliess{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 1.5f, -1.5f, 3.0f / 32768};
    const QString floatPfad = eingabe(u"float.wav"_s);
    schreibeDatei(floatPfad, wav::datei(3, 8000, 1, 32, bytes(fliess)));
    EXPECT_EQ(liesAlles(floatPfad), (std::vector<qint16>{0, 16384, -16384, 32767, -32768, 8192, 32767, -32768, 3}));
}

TEST_F(Medien, ReaderResamplesToTheTargetRate)
{
    // A pure 440 Hz tone at 8 kHz read at 16 kHz is the same tone with twice the frames.
    constexpr int frames = 8000;
    std::vector<qint16> ton(frames);
    for (int i = 0; i < frames; ++i)
        ton[size_t(i)] = static_cast<qint16>(std::lround(10000 * std::sin(2 * std::numbers::pi * 440 * i / 8000.0)));
    const QString pfad = eingabe(u"ton.wav"_s);
    schreibeWav(pfad, ton, 8000);

    PcmLeser leser(pfad, 16000);
    EXPECT_EQ(leser.sampleRate(), 16000);
    EXPECT_EQ(leser.frames(), 2 * frames);
    const auto gelesen = liesAlles(pfad, 16000);
    EXPECT_EQ(gelesen.size(), size_t(2 * frames)) << "the resampler's tail is flushed";
    // Away from the edges, where the filter has no neighbours.
    for (size_t i = 200; i + 200 < gelesen.size(); ++i) {
        const double soll = 10000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 16000.0);
        ASSERT_NEAR(gelesen[i], soll, 150) << "frame " << i;
    }
}

} // namespace

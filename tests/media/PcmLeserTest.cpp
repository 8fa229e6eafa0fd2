// A recording file that lies about itself: the reader checks what a file declares before it sets
// up a decoder or a resampler, and refuses what no recording can have with a German sentence.
#include "media/PcmLeser.h"

#include "core/Fehler.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <future>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// An AIFF file (big-endian 16-bit PCM) whose header declares `frames`, with `daten` behind it.
QByteArray aiff(int rate, int kanaele, quint32 frames, const QByteArray& daten)
{
    QByteArray comm(26, '\0');
    auto* c = reinterpret_cast<uchar*>(comm.data());
    std::memcpy(c, "COMM", 4);
    qToBigEndian<quint32>(18, c + 4);
    qToBigEndian<quint16>(quint16(kanaele), c + 8);
    qToBigEndian<quint32>(frames, c + 10);
    qToBigEndian<quint16>(16, c + 14);
    // The rate as an 80-bit extended float: exponent, then the mantissa with its leading one.
    const int exponent = int(std::floor(std::log2(rate)));
    qToBigEndian<quint16>(quint16(16383 + exponent), c + 16);
    qToBigEndian<quint64>(quint64(rate) << (63 - exponent), c + 18);

    QByteArray ssnd(16, '\0');
    auto* s = reinterpret_cast<uchar*>(ssnd.data());
    std::memcpy(s, "SSND", 4);
    qToBigEndian<quint32>(quint32(8 + daten.size()), s + 4);

    const QByteArray inhalt = "AIFF" + comm + ssnd + daten;
    QByteArray form(8, '\0');
    std::memcpy(form.data(), "FORM", 4);
    qToBigEndian<quint32>(quint32(inhalt.size()), reinterpret_cast<uchar*>(form.data()) + 4);
    return form + inhalt;
}

QByteArray stille(int bytes)
{
    return QByteArray(bytes, '\0');
}

struct Fall {
    const char* was;
    QString endung;
    QByteArray datei;
    std::optional<int> zielRate;
    QString fehler; // empty: the file opens and reads
};

} // namespace

TEST(PcmLeserTest, WhatNoRecordingCanHaveFailsAtOnceInGerman)
{
    const std::vector<Fall> faelle{
        // Hundreds of millions of Hz: the resampler alone took 18 s and 1.4 GB before it gave up.
        {"rate of 333 MHz, resampled", u"wav"_s, wav::datei(1, 333'333'331, 1, 16, stille(4000)), 16000,
         u"Die Abtastrate der Tonspur (333333331 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate of 333 MHz", u"wav"_s, wav::datei(1, 333'333'331, 1, 16, stille(4000)), std::nullopt,
         u"Die Abtastrate der Tonspur (333333331 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate just beyond 384 kHz", u"wav"_s, wav::datei(1, 384'001, 2, 16, stille(4000)), 16000,
         u"Die Abtastrate der Tonspur (384001 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate of 384 kHz", u"wav"_s, wav::datei(1, 384'000, 1, 16, stille(4000)), 16000, {}},
        // 100 KB at 7 Hz claimed four hours of audio, a temporary WAV of 457 MB to be uploaded.
        {"rate of 7 Hz", u"wav"_s, wav::datei(1, 7, 1, 8, stille(100'000)), 16000,
         u"Die Abtastrate der Tonspur (7 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate of 1 Hz", u"wav"_s, wav::datei(1, 1, 1, 8, stille(5'000)), std::nullopt,
         u"Die Abtastrate der Tonspur (1 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate just below 4 kHz", u"wav"_s, wav::datei(1, 3999, 1, 16, stille(4000)), 16000,
         u"Die Abtastrate der Tonspur (3999 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        {"rate of 4 kHz", u"wav"_s, wav::datei(1, 4000, 1, 16, stille(4000)), 16000, {}},
        {"33 channels", u"wav"_s, wav::datei(1, 16000, 33, 16, stille(33 * 2 * 10)), 16000,
         u"Die Tonspur hat 33 Kanäle; möglich sind 1 bis 32"_s},
        {"32 channels", u"wav"_s, wav::datei(1, 16000, 32, 16, stille(32 * 2 * 10)), 16000, {}},
        {"a target rate beyond 384 kHz", u"wav"_s, wav::datei(1, 16000, 1, 16, stille(3200)), 1'000'000,
         u"Die Abtastrate der Tonspur (1000000 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s},
        // Two billion frames declared in a file of 3 KB.
        {"a length the file cannot hold", u"aiff"_s, aiff(16000, 1, 2'000'000'000, stille(3200)), 16000,
         u"Die Audiodatei gibt eine Länge an, die sie nicht enthalten kann"_s},
        {"a length the file holds", u"aiff"_s, aiff(16000, 1, 1600, stille(3200)), 16000, {}},
    };
    const QTemporaryDir ordner;
    for (const auto& [was, endung, inhalt, zielRate, fehler] : faelle) {
        SCOPED_TRACE(was);
        const QString pfad = ordner.filePath(u"probe."_s + endung);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(inhalt) == inhalt.size());
        datei.close();
        if (fehler.isEmpty()) {
            PcmLeser leser(pfad, zielRate);
            EXPECT_EQ(leser.sampleRate(), zielRate.value_or(leser.sampleRate()));
            EXPECT_FALSE(leser.lies(100).empty());
            continue;
        }
        try {
            PcmLeser leser(pfad, zielRate);
            ADD_FAILURE() << "opened";
        } catch (const DomainFehler& f) {
            EXPECT_EQ(f.beschreibung(), fehler);
            EXPECT_EQ(f.domain(), u"FFmpeg"_s);
        }
    }
}

namespace {

/// What this process has read from files and pipes so far (the kernel's count).
qint64 gelesen()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : io.readAll().split('\n')) {
        if (zeile.startsWith("rchar:"))
            return zeile.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

// 8 GB of zeros by any name: FFmpeg searched them for a stream and kept what it read (1.5 GB after
// 30 s). The reader gives up in German after its first 32 MB, having read little more.
TEST(PcmLeserTest, GigabytesWithoutAudioFailAfterTheFirstMegabytesInGerman)
{
    const QTemporaryDir ordner;
    const qint64 achtGigabyte = qint64(8) << 30;
    for (const QString& name : {u"leer.mp3"_s, u"leer.mp4"_s, u"leer.aac"_s, u"leer"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = ordner.filePath(name);
        wav::duenn(pfad, {}, achtGigabyte);
        const qint64 vorher = gelesen();
        try {
            PcmLeser leser(pfad, 16000);
            while (!leser.lies(16000).empty()) {
            }
            ADD_FAILURE() << "read to its end";
        } catch (const DomainFehler& f) {
            EXPECT_FALSE(PcmLeser::nurDeutsch(f).isEmpty());
            EXPECT_FALSE(PcmLeser::nurDeutsch(f).contains(u'('));
        }
        EXPECT_LT(gelesen() - vorher, PcmLeser::leseGrenze + (16 << 20));
        QFile::remove(pfad);
    }
}

// The reader's owner cancels it: a reader not yet open does not open, and one reading stops at its
// next block, however much the file still holds.
TEST(PcmLeserTest, ACancelledReaderStopsAtOnce)
{
    const QTemporaryDir ordner;
    const QString stille = ordner.filePath(u"stille.wav"_s);
    wav::endloseStille(stille, qint64(8) << 30);

    Abbruch vorher;
    vorher.ausloesen();
    EXPECT_THROW(PcmLeser(stille, 16000, vorher), Abgebrochen);

    const Abbruch abbruch;
    PcmLeser leser(stille, 16000, abbruch);
    ASSERT_EQ(leser.lies(16000).size(), 16000u);
    // From another thread, while this one goes on reading.
    auto anderswo = std::async(std::launch::async, [abbruch] { abbruch.ausloesen(); });
    anderswo.wait();
    EXPECT_THROW(leser.lies(16000), Abgebrochen);
}

// A pipe, a device or a folder in a file's place: a pipe blocked the decoding thread for good.
// Each is refused at once with a German sentence that names it.
TEST(PcmLeserTest, WhatIsNoRegularFileIsRefusedByItsName)
{
    const QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkdir(u"ordner.mp3"_s));
    const QString leitung = ordner.filePath(u"leitung.mp3"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const struct {
        QString pfad;
        QString satz;
    } faelle[] = {
        {ordner.filePath(u"ordner.mp3"_s), u"„ordner.mp3“ ist ein Ordner, keine Datei."_s},
        {u"/dev/zero"_s, u"„zero“ ist ein Gerät, keine Datei."_s},
        {leitung, u"„leitung.mp3“ ist eine Pipe, keine Datei."_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad.toStdString());
        try {
            PcmLeser leser(fall.pfad, 16000);
            ADD_FAILURE() << "opened";
        } catch (const DomainFehler& f) {
            EXPECT_EQ(PcmLeser::nurDeutsch(f), fall.satz);
        }
    }
}

// A subtitle index opens the file of pictures beside it: refused like a playlist, before it opens
// anything.
TEST(PcmLeserTest, ASubtitleIndexThatOpensItsSiblingIsRefused)
{
    const QTemporaryDir ordner;
    const QString index = ordner.filePath(u"film.idx"_s);
    QFile datei(index);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("# VobSub index file, v7 (do not modify this line!)\nsize: 720x480\nid: de, index: 0\n"
                "timestamp: 00:00:01:000, filepos: 000000000\n");
    datei.close();
    QFile bilder(ordner.filePath(u"film.sub"_s));
    ASSERT_TRUE(bilder.open(QIODevice::WriteOnly));
    bilder.write(QByteArray(4096, '\0'));
    bilder.close();
    try {
        PcmLeser leser(index, 16000);
        ADD_FAILURE() << "opened";
    } catch (const DomainFehler& f) {
        EXPECT_EQ(PcmLeser::nurDeutsch(f),
                  u"Die Datei verweist auf andere Dateien (eine Wiedergabeliste oder Liste) und wird nicht gelesen"_s);
    }
}

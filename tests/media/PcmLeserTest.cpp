// A recording file that lies about itself: the reader checks what a file declares before it sets
// up a decoder or a resampler, and refuses what no recording can have with a German sentence.
#include "media/PcmLeser.h"

#include "core/Fehler.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>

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
         u"Die Abtastrate der Tonspur (333333331 Hz) liegt nicht zwischen 1 Hz und 384 kHz"_s},
        {"rate of 333 MHz", u"wav"_s, wav::datei(1, 333'333'331, 1, 16, stille(4000)), std::nullopt,
         u"Die Abtastrate der Tonspur (333333331 Hz) liegt nicht zwischen 1 Hz und 384 kHz"_s},
        {"rate just beyond 384 kHz", u"wav"_s, wav::datei(1, 384'001, 2, 16, stille(4000)), 16000,
         u"Die Abtastrate der Tonspur (384001 Hz) liegt nicht zwischen 1 Hz und 384 kHz"_s},
        {"rate of 384 kHz", u"wav"_s, wav::datei(1, 384'000, 1, 16, stille(4000)), 16000, {}},
        {"33 channels", u"wav"_s, wav::datei(1, 16000, 33, 16, stille(33 * 2 * 10)), 16000,
         u"Die Tonspur hat 33 Kanäle; möglich sind 1 bis 32"_s},
        {"32 channels", u"wav"_s, wav::datei(1, 16000, 32, 16, stille(32 * 2 * 10)), 16000, {}},
        {"a target rate beyond 384 kHz", u"wav"_s, wav::datei(1, 16000, 1, 16, stille(3200)), 1'000'000,
         u"Die Abtastrate der Tonspur (1000000 Hz) liegt nicht zwischen 1 Hz und 384 kHz"_s},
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

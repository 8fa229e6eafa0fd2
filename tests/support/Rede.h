#pragma once

// Speech and recordings for tests with real audio, read by the program's own reader: programs that
// include this link the media library.
#include "media/PcmLeser.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

/// Every sample of an audio file as 16-bit mono, resampled to `zielRate` when given; its rate in `rate`.
inline std::vector<qint16> alleProben(const QString& datei, qint64* rate = nullptr, std::optional<int> zielRate = {})
{
    PcmLeser leser(datei, zielRate);
    if (rate)
        *rate = leser.sampleRate();
    std::vector<qint16> alles;
    for (auto teil = leser.lies(1 << 16); !teil.empty(); teil = leser.lies(1 << 16))
        alles.insert(alles.end(), teil.begin(), teil.end());
    return alles;
}

/// German speech from espeak-ng at 16 kHz; its file is made in `ordner`.
inline std::vector<qint16> sprich(const QString& ordner, const QString& text)
{
    const QString roh = ordner + QStringLiteral("/sprache.wav");
    EXPECT_EQ(QProcess::execute(QStringLiteral("espeak-ng"),
                                {QStringLiteral("-v"), QStringLiteral("de"), QStringLiteral("-w"), roh, text}),
              0);
    return alleProben(roh, nullptr, 16000);
}

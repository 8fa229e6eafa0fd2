#pragma once

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

/// Debian's recording of someone saying "go forward ten meters" (pocketsphinx-testdata): 16 kHz mono
/// 16-bit samples. Programs that include this define VELMORA_TESTAUFNAHME as its path.
inline std::vector<qint16> testaufnahme()
{
    QFile datei(QStringLiteral(VELMORA_TESTAUFNAHME));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray roh = datei.readAll();
    std::vector<qint16> samples(size_t(roh.size() / 2));
    std::memcpy(samples.data(), roh.constData(), samples.size() * 2);
    return samples;
}

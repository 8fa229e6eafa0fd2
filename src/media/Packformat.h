#pragma once

#include <QString>

/// The settings of the one audio piece format sent for recognition: Apple Lossless in an MPEG-4
/// audio file (".m4a"), 16 kHz, mono, 16-bit. Every piece decodes bit for bit to the samples written.
struct Packformat {
    QString format = QStringLiteral("alac");
    int sampleRate = 16000;
    int channels = 1;
    int bitDepthHint = 16;

    bool operator==(const Packformat&) const = default;
};

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <span>

/// The kind of one sample in a PCM buffer.
enum class Probenart {
    UInt8,
    Int16,
    Int32,
    Float32,
    Andere,
};

/// A block of interleaved PCM audio as the recorder hands it on: its format and its bytes. The
/// bytes are implicitly shared, so a receiver may keep a copy cheaply, on any thread.
struct PcmPuffer {
    int rate = 16000;
    int kanaele = 1;
    Probenart art = Probenart::Int16;
    QByteArray daten;

    /// Bytes of one frame (one sample of every channel); 0 for an unknown sample kind.
    int bytesProFrame() const
    {
        switch (art) {
        case Probenart::UInt8:
            return kanaele;
        case Probenart::Int16:
            return 2 * kanaele;
        case Probenart::Int32:
        case Probenart::Float32:
            return 4 * kanaele;
        case Probenart::Andere:
            break;
        }
        return 0;
    }
    /// Whole frames held.
    qint64 frames() const
    {
        const int n = bytesProFrame();
        return n > 0 ? daten.size() / n : 0;
    }
    /// The samples of a 16-bit buffer; empty for any other kind.
    std::span<const qint16> int16() const
    {
        if (art != Probenart::Int16)
            return {};
        return {reinterpret_cast<const qint16*>(daten.constData()), size_t(daten.size() / 2)};
    }
};

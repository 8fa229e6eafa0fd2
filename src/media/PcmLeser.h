#pragma once

#include "core/Abbruch.h"

#include <QString>

class DomainFehler;

#include <memory>
#include <optional>
#include <vector>

/// Reads the first audio stream of any file FFmpeg can open as 16-bit signed mono PCM, block by
/// block: several channels are mixed down, and with `zielRate` the audio is resampled to it.
/// Errors are `DomainFehler`s of the domain "FFmpeg" with a German text. Whatever the file holds,
/// the reader reads at most `leseGrenze` bytes before the first samples come out, and keeps no
/// more than some tens of megabytes. Every read of the file stops at once when its `Abbruch` is
/// cancelled: the call then throws `Abgebrochen`.
class PcmLeser
{
public:
    /// What is read of a file at most to open it (its header; a film's index at its end), then to
    /// find its streams (FFmpeg's probe takes 5 MiB), then to decode its first samples (a film
    /// holds a second of each stream together). A recording needs far less for each.
    static constexpr qint64 kopfGrenze = 32 << 20;
    static constexpr qint64 suchGrenze = 8 << 20;
    static constexpr qint64 anfangsGrenze = 16 << 20;
    /// What is read of a file at most before its first samples come out.
    static constexpr qint64 leseGrenze = kopfGrenze + suchGrenze + anfangsGrenze;
    /// The lowest sample rate read: below it a few bytes would claim hours of audio.
    static constexpr int niedrigsteRate = 4000;

    /// Opens the local regular file at `pfad` (never an address: only the file protocol is used)
    /// and tells its format from its content. Throws when it is no regular file or cannot be
    /// opened, holds no audio stream (`ohneTonspur`) within `leseGrenze`, or is a playlist or list
    /// that names further files.
    explicit PcmLeser(const QString& pfad, std::optional<int> zielRate = std::nullopt, Abbruch abbruch = {});
    ~PcmLeser();
    PcmLeser(const PcmLeser&) = delete;
    PcmLeser& operator=(const PcmLeser&) = delete;

    /// The sample rate of the samples `lies` returns.
    int sampleRate() const;
    /// The length in frames as the file states it at that rate; none when the file does not say.
    std::optional<qint64> frames() const;
    /// Up to `maxFrames` frames; fewer only at the end of the file, none once it is reached.
    /// Throws on a read or decode error.
    std::vector<qint16> lies(qint64 maxFrames);

    /// The German sentence of a reading error, without the decoder's own English words.
    static QString nurDeutsch(const DomainFehler& fehler);
    /// Whether `fehler` says the file holds no audio stream.
    static bool ohneTonspur(const DomainFehler& fehler);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

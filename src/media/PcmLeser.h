#pragma once

#include <QString>

class DomainFehler;

#include <memory>
#include <optional>
#include <vector>

/// Reads the first audio stream of any file FFmpeg can open as 16-bit signed mono PCM, block by
/// block: several channels are mixed down, and with `zielRate` the audio is resampled to it.
/// Errors are `DomainFehler`s of the domain "FFmpeg" with a German text.
class PcmLeser
{
public:
    /// Opens the local file at `pfad` (never an address: only the file protocol is used) and tells
    /// its format from its content. Throws when it cannot be opened, holds no audio stream
    /// (`ohneTonspur`) or is a playlist or list that names further files.
    explicit PcmLeser(const QString& pfad, std::optional<int> zielRate = std::nullopt);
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

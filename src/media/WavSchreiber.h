#pragma once

#include <QString>

#include <memory>
#include <span>

/// Writes 16-bit signed mono PCM into a new WAV file, readable by its owner only. The header's
/// lengths are filled in when the file is closed.
class WavSchreiber
{
public:
    /// Creates the file, which must not exist yet, and writes a header. Throws a `DomainFehler`
    /// (domain "Datei") when it cannot.
    WavSchreiber(const QString& pfad, int rate);
    /// Closes the file when `schliessen` was not called; errors are swallowed.
    ~WavSchreiber();
    WavSchreiber(const WavSchreiber&) = delete;
    WavSchreiber& operator=(const WavSchreiber&) = delete;

    /// Appends samples. False on a write error (what was written before stays valid).
    bool schreibe(std::span<const qint16> samples);
    /// Writes the final lengths into the header and closes the file; later calls do nothing.
    bool schliessen();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

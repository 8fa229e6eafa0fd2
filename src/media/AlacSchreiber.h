#pragma once

#include "media/Packformat.h"

#include <QString>

#include <memory>
#include <span>

/// Writes 16-bit signed mono PCM into a new lossless piece file (".m4a") in the given format.
/// Errors are `DomainFehler`s of the domain "FFmpeg" with a German text.
class AlacSchreiber
{
public:
    /// Creates the file (replacing one of that name) and writes its header. Throws when it cannot.
    AlacSchreiber(const QString& pfad, const Packformat& format);
    /// Closes the file when `schliessen` was not called; errors are swallowed here.
    ~AlacSchreiber();
    AlacSchreiber(const AlacSchreiber&) = delete;
    AlacSchreiber& operator=(const AlacSchreiber&) = delete;

    /// Appends samples (one per frame). Throws on a write error.
    void schreibe(std::span<const qint16> samples);
    /// Flushes the encoder and finishes the file. Throws on a write error; later calls do nothing.
    void schliessen();
    /// Frames handed to `schreibe` so far.
    qint64 geschriebeneFrames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

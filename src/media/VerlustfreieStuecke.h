#pragma once

#include "media/Packformat.h"

#include <QString>
#include <QStringList>

/// The lossless audio pieces that cloud recognition sends: their format, and the cutting of a mono
/// 16-bit PCM file into pieces of whole one-second blocks. The file transcriber offers both as its
/// own static members; the upload and the recorder use them directly.
class VerlustfreieStuecke
{
public:
    /// A new copy of the piece format.
    static Packformat verlustfreiPacken();

    /// Cuts the 16-bit mono PCM file `wav` into pieces of `seconds` (a piece closes at the end of
    /// the first one-second block that brings it to that length or beyond). The pieces are new
    /// files "nufo-chunk-<index>-<UUID>.m4a" in the private temporary folder, in time order; the
    /// caller deletes them. A file of no frames gives no piece. Throws the `DomainFehler` of the
    /// step that failed (reading the input, creating or writing a piece).
    static QStringList split(const QString& wav, double seconds);
};

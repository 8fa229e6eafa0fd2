#pragma once

#include "media/PcmPuffer.h"

#include <memory>

/// Converts the blocks of one input format, as a sound device delivers them, to 16-bit signed mono
/// at a target rate: channels are mixed down and the rate is resampled, block after block, with
/// the resampler's state carried from one block to the next.
class Umwandler
{
public:
    /// Throws a `DomainFehler` of the domain "FFmpeg" when the conversion cannot be set up (an
    /// unknown sample kind, no channels, a rate of 0 or less).
    Umwandler(const PcmPuffer& eingangsformat, int zielRate);
    ~Umwandler();
    Umwandler(const Umwandler&) = delete;
    Umwandler& operator=(const Umwandler&) = delete;

    /// Converts one block of the input format into at most `platz` frames. A block of another
    /// format, or a conversion error, gives an empty block.
    PcmPuffer wandle(const PcmPuffer& eingang, qint64 platz);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

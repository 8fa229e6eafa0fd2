#pragma once

#include "core/Fehler.h"

#include <QString>

#include <memory>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

/// Turns the failure of an FFmpeg call into the media code's error: domain "FFmpeg", the AVERROR
/// value as code and a German sentence with FFmpeg's own words in brackets.
namespace ffmpegfehler {

/// The error for `averror` (a negative AVERROR value); `was` says in German what failed.
DomainFehler fehler(int averror, const QString& was);

/// The German sentence of an error made by `fehler`, without FFmpeg's own words; any other
/// error's text unchanged.
QString nurDeutsch(const DomainFehler& fehler);

/// Returns `ergebnis` when it is no error, otherwise throws `fehler(ergebnis, was)`.
int pruefe(int ergebnis, const QString& was);

} // namespace ffmpegfehler

/// Frees an FFmpeg object through the library's own function that takes a pointer to the pointer
/// (av_frame_free, avcodec_free_context, swr_free, avformat_close_input, ...).
template <auto freigeben>
struct FFmpegFreigabe {
    template <typename T>
    void operator()(T* objekt) const
    {
        freigeben(&objekt);
    }
};

/// Sole owner of an FFmpeg object, freed on every path.
template <typename T, auto freigeben>
using FFmpegBesitz = std::unique_ptr<T, FFmpegFreigabe<freigeben>>;

/// The packet and frame every reader and writer passes to the codec.
using FFmpegPaket = FFmpegBesitz<AVPacket, av_packet_free>;
using FFmpegRahmen = FFmpegBesitz<AVFrame, av_frame_free>;

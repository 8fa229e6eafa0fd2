#include "media/AlacSchreiber.h"

#include "media/FFmpegFehler.h"

#include <QFile>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

using namespace Qt::StringLiterals;
using ffmpegfehler::fehler;
using ffmpegfehler::pruefe;

namespace {

void schliesseAusgabe(AVFormatContext** ausgabe)
{
    if (!*ausgabe)
        return;
    avio_closep(&(*ausgabe)->pb);
    avformat_free_context(*ausgabe);
    *ausgabe = nullptr;
}

using Ausgabe = FFmpegBesitz<AVFormatContext, schliesseAusgabe>;
using Encoder = FFmpegBesitz<AVCodecContext, avcodec_free_context>;
using Paket = FFmpegPaket;
using Rahmen = FFmpegRahmen;

QString textAnlegen()
{
    return u"Audiostück konnte nicht angelegt werden"_s;
}
QString textSchreiben()
{
    return u"Audiostück konnte nicht geschrieben werden"_s;
}

// ALAC's own frame length, used should the encoder not state one.
constexpr int alacRahmenLaenge = 4096;

} // namespace

struct AlacSchreiber::Impl {
    Ausgabe ausgabe;
    Encoder encoder;
    Rahmen rahmen{av_frame_alloc()};
    Paket paket{av_packet_alloc()};
    AVStream* stream = nullptr;
    int rahmenLaenge = 0;
    int gefuellt = 0; // samples waiting in `rahmen`
    qint64 pts = 0;
    qint64 frames = 0;
    bool angelegt = false;
    bool geschlossen = false;

    void oeffnen(const QString& pfad, int rate);
    void kodiereRahmen();
    void kodiere(const AVFrame* eingang);
    void schliessen();
};

void AlacSchreiber::Impl::oeffnen(const QString& pfad, int rate)
{
    if (!rahmen || !paket)
        throw fehler(AVERROR(ENOMEM), textAnlegen());
    const QByteArray name = QFile::encodeName(pfad);

    // The container FFmpeg uses for ".m4a", whatever the file is called.
    const AVOutputFormat* container = av_guess_format(nullptr, "stueck.m4a", nullptr);
    AVFormatContext* roh = nullptr;
    pruefe(avformat_alloc_output_context2(&roh, container, nullptr, name.constData()), textAnlegen());
    ausgabe.reset(roh);

    const AVCodec* codec = avcodec_find_encoder_by_name("alac");
    if (!codec)
        throw fehler(AVERROR_ENCODER_NOT_FOUND, textAnlegen());
    encoder.reset(avcodec_alloc_context3(codec));
    if (!encoder)
        throw fehler(AVERROR(ENOMEM), textAnlegen());
    // Planar and interleaved are the same memory for one channel.
    encoder->sample_fmt = AV_SAMPLE_FMT_S16P;
    encoder->sample_rate = rate;
    encoder->time_base = AVRational{1, rate};
    av_channel_layout_default(&encoder->ch_layout, 1);
    if (roh->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    pruefe(avcodec_open2(encoder.get(), codec, nullptr), textAnlegen());
    rahmenLaenge = encoder->frame_size > 0 ? encoder->frame_size : alacRahmenLaenge;

    stream = avformat_new_stream(roh, nullptr);
    if (!stream)
        throw fehler(AVERROR(ENOMEM), textAnlegen());
    pruefe(avcodec_parameters_from_context(stream->codecpar, encoder.get()), textAnlegen());
    stream->time_base = encoder->time_base;

    rahmen->format = encoder->sample_fmt;
    rahmen->sample_rate = rate;
    rahmen->nb_samples = rahmenLaenge;
    pruefe(av_channel_layout_copy(&rahmen->ch_layout, &encoder->ch_layout), textAnlegen());
    pruefe(av_frame_get_buffer(rahmen.get(), 0), textAnlegen());

    // The file is made readable by its owner only before FFmpeg opens it (and keeps its mode).
    {
        QFile leer(pfad);
        const auto privat = QFile::ReadOwner | QFile::WriteOwner;
        if (!leer.open(QIODevice::WriteOnly | QIODevice::Truncate, privat) || !leer.setPermissions(privat))
            throw fehler(AVERROR(EACCES), textAnlegen());
    }
    angelegt = true;
    pruefe(avio_open(&roh->pb, name.constData(), AVIO_FLAG_WRITE), textAnlegen());
    pruefe(avformat_write_header(roh, nullptr), textAnlegen());
}

void AlacSchreiber::Impl::kodiereRahmen()
{
    rahmen->nb_samples = gefuellt;
    rahmen->pts = pts;
    pts += gefuellt;
    gefuellt = 0;
    kodiere(rahmen.get());
}

void AlacSchreiber::Impl::kodiere(const AVFrame* eingang)
{
    pruefe(avcodec_send_frame(encoder.get(), eingang), textSchreiben());
    for (;;) {
        const int ergebnis = avcodec_receive_packet(encoder.get(), paket.get());
        if (ergebnis == AVERROR(EAGAIN) || ergebnis == AVERROR_EOF)
            return;
        pruefe(ergebnis, textSchreiben());
        av_packet_rescale_ts(paket.get(), encoder->time_base, stream->time_base);
        paket->stream_index = stream->index;
        // Takes the packet's data, also when it fails.
        pruefe(av_interleaved_write_frame(ausgabe.get(), paket.get()), textSchreiben());
    }
}

void AlacSchreiber::Impl::schliessen()
{
    if (geschlossen)
        return;
    geschlossen = true;
    if (gefuellt > 0)
        kodiereRahmen(); // the short last frame
    kodiere(nullptr);
    pruefe(av_write_trailer(ausgabe.get()), textSchreiben());
    pruefe(avio_closep(&ausgabe->pb), textSchreiben());
    ausgabe.reset();
    encoder.reset();
    rahmen.reset();
    paket.reset();
}

AlacSchreiber::AlacSchreiber(const QString& pfad, const Packformat& format)
    : d(std::make_unique<Impl>())
{
    if (format.format != u"alac"_s || format.channels != 1 || format.bitDepthHint != 16 || format.sampleRate <= 0)
        throw fehler(AVERROR(EINVAL), u"Das Format des Audiostücks wird nicht unterstützt"_s);
    try {
        d->oeffnen(pfad, format.sampleRate);
    } catch (...) {
        // A file without its header is of no use to anyone.
        const bool angelegt = d->angelegt;
        d.reset();
        if (angelegt)
            QFile::remove(pfad);
        throw;
    }
}

AlacSchreiber::~AlacSchreiber()
{
    if (!d || d->geschlossen)
        return;
    try {
        d->schliessen();
    } catch (...) {
        // Nobody can be told here; the owner that cares calls schliessen().
    }
}

void AlacSchreiber::schreibe(std::span<const qint16> samples)
{
    if (d->geschlossen)
        throw fehler(AVERROR(EINVAL), textSchreiben());
    while (!samples.empty()) {
        if (d->gefuellt == 0) {
            // The encoder may still hold the previous frame's buffer.
            d->rahmen->nb_samples = d->rahmenLaenge;
            pruefe(av_frame_make_writable(d->rahmen.get()), textSchreiben());
        }
        const auto anzahl = std::min(samples.size(), static_cast<size_t>(d->rahmenLaenge - d->gefuellt));
        auto* ziel = reinterpret_cast<qint16*>(d->rahmen->data[0]) + d->gefuellt;
        std::memcpy(ziel, samples.data(), anzahl * sizeof(qint16));
        d->gefuellt += static_cast<int>(anzahl);
        d->frames += static_cast<qint64>(anzahl);
        samples = samples.subspan(anzahl);
        if (d->gefuellt == d->rahmenLaenge)
            d->kodiereRahmen();
    }
}

void AlacSchreiber::schliessen()
{
    d->schliessen();
}

qint64 AlacSchreiber::geschriebeneFrames() const
{
    return d->frames;
}

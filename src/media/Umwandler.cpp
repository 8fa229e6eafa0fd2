#include "media/Umwandler.h"

#include "media/FFmpegFehler.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

using namespace Qt::StringLiterals;

namespace {

AVSampleFormat sampleFormat(Probenart art)
{
    switch (art) {
    case Probenart::UInt8:
        return AV_SAMPLE_FMT_U8;
    case Probenart::Int16:
        return AV_SAMPLE_FMT_S16;
    case Probenart::Int32:
        return AV_SAMPLE_FMT_S32;
    case Probenart::Float32:
        return AV_SAMPLE_FMT_FLT;
    case Probenart::Andere:
        break;
    }
    return AV_SAMPLE_FMT_NONE;
}

QString textUmwandeln()
{
    return u"Audioformat kann nicht umgewandelt werden"_s;
}

} // namespace

struct Umwandler::Impl {
    PcmPuffer format;
    int zielRate = 0;
    FFmpegBesitz<SwrContext, swr_free> wandler;
};

Umwandler::Umwandler(const PcmPuffer& eingangsformat, int zielRate)
    : d(std::make_unique<Impl>())
{
    const AVSampleFormat art = sampleFormat(eingangsformat.art);
    if (art == AV_SAMPLE_FMT_NONE || eingangsformat.kanaele <= 0 || eingangsformat.rate <= 0 || zielRate <= 0)
        throw ffmpegfehler::fehler(AVERROR(EINVAL), textUmwandeln());
    d->format = eingangsformat;
    d->format.daten.clear();
    d->zielRate = zielRate;

    AVChannelLayout eingang{};
    av_channel_layout_default(&eingang, eingangsformat.kanaele);
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* roh = nullptr;
    const int ergebnis =
        swr_alloc_set_opts2(&roh, &mono, AV_SAMPLE_FMT_S16, zielRate, &eingang, art, eingangsformat.rate, 0, nullptr);
    av_channel_layout_uninit(&eingang);
    d->wandler.reset(roh);
    ffmpegfehler::pruefe(ergebnis, textUmwandeln());
    ffmpegfehler::pruefe(swr_init(d->wandler.get()), textUmwandeln());
}

Umwandler::~Umwandler() = default;

PcmPuffer Umwandler::wandle(const PcmPuffer& eingang, qint64 platz)
{
    PcmPuffer aus;
    aus.rate = d->zielRate;
    aus.kanaele = 1;
    aus.art = Probenart::Int16;
    if (eingang.rate != d->format.rate || eingang.kanaele != d->format.kanaele || eingang.art != d->format.art
        || platz <= 0 || platz > INT_MAX / 2)
        return aus;
    const qint64 frames = eingang.frames();
    if (frames > INT_MAX)
        return aus;

    aus.daten.resize(platz * 2);
    auto* ziel = reinterpret_cast<uint8_t*>(aus.daten.data());
    const auto* quelle = reinterpret_cast<const uint8_t*>(eingang.daten.constData());
    const int erhalten = swr_convert(d->wandler.get(), &ziel, int(platz), &quelle, int(frames));
    aus.daten.resize(erhalten > 0 ? erhalten * 2 : 0);
    return aus;
}

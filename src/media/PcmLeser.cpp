#include "media/PcmLeser.h"

#include "core/Files.h"
#include "media/FFmpegFehler.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

using namespace Qt::StringLiterals;
using ffmpegfehler::fehler;
using ffmpegfehler::pruefe;

namespace {

using Quelle = FFmpegBesitz<AVIOContext, avio_closep>;
using Eingabe = FFmpegBesitz<AVFormatContext, avformat_close_input>;
using Decoder = FFmpegBesitz<AVCodecContext, avcodec_free_context>;
using Wandler = FFmpegBesitz<SwrContext, swr_free>;
using Paket = FFmpegPaket;
using Rahmen = FFmpegRahmen;

QString textOeffnen()
{
    return u"Audiodatei konnte nicht geöffnet werden"_s;
}
QString textLesen()
{
    return u"Audiodatei konnte nicht gelesen werden"_s;
}
QString textDekodieren()
{
    return u"Die Tonspur der Audiodatei konnte nicht dekodiert werden"_s;
}
QString textWandeln()
{
    return u"Die Tonspur der Audiodatei konnte nicht umgewandelt werden"_s;
}

// What a real recording can have. Beyond it a file is hostile or broken: a resampler set up for a
// rate of hundreds of millions of Hz takes seconds and a gigabyte before it gives up, and one of
// 7 Hz makes four hours of audio from 100 KB.
constexpr int hoechsteRate = 384'000;
constexpr int meisteKanaele = 32;
// Compressed audio needs at least a byte for this many frames (silence in FLAC or Opus DTX needs
// far more); a file that claims more length than that cannot hold it.
constexpr qint64 framesJeByteHoechstens = 4096;

// The file's own fault, said in German alone (FFmpeg has nothing to add).
DomainFehler ungueltig(const QString& text)
{
    return DomainFehler(u"FFmpeg"_s, AVERROR_INVALIDDATA, text);
}

void pruefeRate(int rate)
{
    if (rate < PcmLeser::niedrigsteRate || rate > hoechsteRate)
        throw ungueltig(u"Die Abtastrate der Tonspur (%1 Hz) liegt nicht zwischen 4 kHz und 384 kHz"_s.arg(rate));
}

void pruefeKanaele(int kanaele)
{
    if (kanaele < 1 || kanaele > meisteKanaele)
        throw ungueltig(u"Die Tonspur hat %1 Kanäle; möglich sind 1 bis 32"_s.arg(kanaele));
}

// Throws unless the rate and the number of channels lie within what a recording can have.
void pruefeFormat(int rate, int kanaele)
{
    pruefeRate(rate);
    pruefeKanaele(kanaele);
}

// Throws when the stream claims a length the file's bytes cannot hold.
void pruefeLaenge(const AVStream& stream, qint64 dateigroesse)
{
    if (stream.duration == AV_NOPTS_VALUE || stream.duration <= 0 || dateigroesse <= 0)
        return;
    const AVCodecParameters& p = *stream.codecpar;
    const qint64 frames = av_rescale_q(stream.duration, stream.time_base, AVRational{1, p.sample_rate});
    // Uncompressed samples have a fixed size: the file must hold every one of them.
    const int bits = av_get_bits_per_sample(p.codec_id);
    const bool passt = bits > 0
                           ? frames <= dateigroesse * 8 / (qint64(bits) * p.ch_layout.nb_channels)
                           : frames / framesJeByteHoechstens <= dateigroesse;
    if (!passt)
        throw ungueltig(u"Die Audiodatei gibt eine Länge an, die sie nicht enthalten kann"_s);
}

// Formats that open further files or addresses named inside the file (playlists, lists of files,
// manifests, image sequences, session descriptions): a crafted one would make us read other files
// of the user and send them on. Such a file is refused before anything it names is opened.
bool verweistAufAndere(const char* namen)
{
    // A subtitle index ("x.idx") opens the file of the pictures beside it ("x.sub").
    static constexpr std::string_view verboten[] = {
        "hls", "applehttp", "dash", "concat", "ffconcat", "imf", "image2", "webm_dash_manifest",
        "sdp", "rtsp",      "rtp",  "mpjpeg", "lavfi",    "tee", "vobsub"};
    std::string_view rest(namen ? namen : "");
    while (!rest.empty()) {
        const size_t komma = rest.find(',');
        const std::string_view name = rest.substr(0, komma);
        if (std::find(std::begin(verboten), std::end(verboten), name) != std::end(verboten))
            return true;
        rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
    }
    return false;
}

// Only the file protocol, for the file itself and for anything its format opens beside it; and
// the stream probe bounded by bytes and by the stream's own time (on top of the reader's own limit).
struct NurDateien {
    AVDictionary* optionen = nullptr;
    explicit NurDateien(bool probe = false)
    {
        av_dict_set(&optionen, "protocol_whitelist", "file", 0);
        if (probe) {
            av_dict_set(&optionen, "probesize", "5242880", 0);       // 5 MiB
            av_dict_set(&optionen, "analyzeduration", "5000000", 0); // 5 s, in microseconds
        }
    }
    ~NurDateien() { av_dict_free(&optionen); }
    NurDateien(const NurDateien&) = delete;
    NurDateien& operator=(const NurDateien&) = delete;
};

// FFmpeg asks before every read of the file (and in its long loops) whether to stop.
struct Unterbrechung {
    Abbruch abbruch;
    // What the reading so far may have read, until the first samples come out; then the file is
    // known to hold audio. What is read is kept by some formats (a search for a frame that never
    // comes), so each step gets a budget of its own.
    const AVIOContext* quelle = nullptr;
    qint64 bisHoechstens = PcmLeser::kopfGrenze;
    bool begrenzt = true;
    bool zuViel = false;

    /// The next step may read `bytes` more.
    void naechsterSchritt(qint64 bytes) { bisHoechstens = (quelle ? quelle->bytes_read : 0) + bytes; }

    static int fragen(void* selbst)
    {
        auto* u = static_cast<Unterbrechung*>(selbst);
        if (u->abbruch.ausgeloest())
            return 1;
        if (u->begrenzt && u->quelle && u->quelle->bytes_read > u->bisHoechstens) {
            u->zuViel = true;
            return 1;
        }
        return 0;
    }
    AVIOInterruptCB rueckruf() { return AVIOInterruptCB{&Unterbrechung::fragen, this}; }
};

// The mono layout every output has.
AVChannelLayout monoLayout()
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, 1);
    return layout;
}

} // namespace

struct PcmLeser::Impl {
    // Outlives the source and the input, which ask it.
    Unterbrechung unterbrechung;
    // Closed after the input that reads from it.
    Quelle quelle;
    Eingabe eingabe;
    Decoder decoder;
    Wandler wandler;
    Paket paket{av_packet_alloc()};
    Rahmen rahmen{av_frame_alloc()};
    const AVStream* stream = nullptr;
    int rate = 0;

    // What the resampler was set up for; a stream may change its format midway.
    AVChannelLayout wandlerLayout{};
    int wandlerFormat = AV_SAMPLE_FMT_NONE;
    int wandlerRate = 0;

    // Converted samples not yet handed out.
    std::vector<qint16> vorrat;
    bool eingabeAmEnde = false;
    bool fertig = false;

    ~Impl() { av_channel_layout_uninit(&wandlerLayout); }

    void oeffnen(const QString& pfad, std::optional<int> zielRate);
    // Throws when FFmpeg stopped because it was asked to: cancelled, or too much read without audio.
    void pruefeUnterbrechung() const;
    bool nachschub();
    void fuettereDecoder();
    void wandle(const AVFrame& dekodiert);
    void richteWandlerEin(const AVFrame& dekodiert);
    void konvertiere(const uint8_t* const* eingang, int anzahl);
    void leereWandler();
};

void PcmLeser::Impl::pruefeUnterbrechung() const
{
    unterbrechung.abbruch.pruefen();
    if (unterbrechung.zuViel)
        throw ungueltig(u"Am Anfang der Datei ist keine lesbare Tonspur"_s);
}

void PcmLeser::Impl::oeffnen(const QString& pfad, std::optional<int> zielRate)
{
    if (!paket || !rahmen)
        throw fehler(AVERROR(ENOMEM), textOeffnen());

    if (zielRate)
        pruefeRate(*zielRate);

    // A pipe or a device would block the reader or never end; a folder is no file at all. (What
    // is not there at all is FFmpeg's to say.)
    const QFileInfo info(pfad);
    if (info.exists()) {
        if (const std::optional<QString> satz = files::keineDatei(pfad, info.fileName()))
            throw DomainFehler(u"FFmpeg"_s, AVERROR(EINVAL), *satz);
    }

    // Always a local file by its absolute path: a name like "http://…" or "concat:…" is a name.
    const QByteArray adresse = "file:" + QFile::encodeName(info.absoluteFilePath());
    AVIOContext* io = nullptr;
    const AVIOInterruptCB rueckruf = unterbrechung.rueckruf();
    {
        NurDateien nurDateien;
        const int ergebnis = avio_open2(&io, adresse.constData(), AVIO_FLAG_READ, &rueckruf, &nurDateien.optionen);
        pruefeUnterbrechung();
        pruefe(ergebnis, textOeffnen());
    }
    quelle.reset(io);
    unterbrechung.quelle = io;
    // The format is told from the content before it may open anything.
    const AVInputFormat* format = nullptr;
    const int erkannt = av_probe_input_buffer2(io, &format, adresse.constData(), nullptr, 0, 0);
    pruefeUnterbrechung();
    pruefe(erkannt, textOeffnen());
    if (!format || verweistAufAndere(format->name))
        throw ungueltig(u"Die Datei verweist auf andere Dateien (eine Wiedergabeliste oder Liste) und wird nicht gelesen"_s);

    AVFormatContext* roh = avformat_alloc_context();
    if (!roh)
        throw fehler(AVERROR(ENOMEM), textOeffnen());
    roh->pb = io;
    roh->interrupt_callback = rueckruf;
    {
        NurDateien nurDateien(true);
        // Frees the context itself when it fails; the source stays ours.
        const int ergebnis = avformat_open_input(&roh, adresse.constData(), format, &nurDateien.optionen);
        if (ergebnis >= 0)
            eingabe.reset(roh);
        pruefeUnterbrechung();
        pruefe(ergebnis, textOeffnen());
    }
    // What the header says is checked before anything decodes: the stream probe sets up decoders.
    for (unsigned i = 0; i < roh->nb_streams; ++i) {
        // A format whose header does not say leaves them 0 until the probe has looked.
        const AVCodecParameters& p = *roh->streams[i]->codecpar;
        if (p.codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        if (p.sample_rate != 0)
            pruefeRate(p.sample_rate);
        if (p.ch_layout.nb_channels != 0)
            pruefeKanaele(p.ch_layout.nb_channels);
    }
    unterbrechung.naechsterSchritt(PcmLeser::suchGrenze);
    const int gefunden = avformat_find_stream_info(roh, nullptr);
    pruefeUnterbrechung();
    pruefe(gefunden, textLesen());

    for (unsigned i = 0; i < roh->nb_streams; ++i) {
        AVStream* kandidat = roh->streams[i];
        if (!stream && kandidat->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            stream = kandidat;
        else
            kandidat->discard = AVDISCARD_ALL; // their packets are never read into memory
    }
    if (!stream)
        throw fehler(AVERROR_STREAM_NOT_FOUND, u"Die Datei enthält keine Tonspur"_s);
    pruefeFormat(stream->codecpar->sample_rate, stream->codecpar->ch_layout.nb_channels);
    pruefeLaenge(*stream, roh->pb ? avio_size(roh->pb) : -1);

    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw fehler(AVERROR_DECODER_NOT_FOUND, u"Für die Tonspur der Audiodatei gibt es keinen Decoder"_s);
    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder)
        throw fehler(AVERROR(ENOMEM), textOeffnen());
    pruefe(avcodec_parameters_to_context(decoder.get(), stream->codecpar), textOeffnen());
    decoder->pkt_timebase = stream->time_base;
    pruefe(avcodec_open2(decoder.get(), codec, nullptr), textOeffnen());

    rate = zielRate.value_or(decoder->sample_rate);
    if (rate <= 0)
        throw fehler(AVERROR(EINVAL), u"Die Abtastrate der Tonspur ist ungültig"_s);
    unterbrechung.naechsterSchritt(PcmLeser::anfangsGrenze);
}

// Decodes until new samples are in `vorrat`; false once the file is used up.
bool PcmLeser::Impl::nachschub()
{
    while (!fertig) {
        unterbrechung.abbruch.pruefen();
        const int ergebnis = avcodec_receive_frame(decoder.get(), rahmen.get());
        if (ergebnis >= 0) {
            // The next receive (or the owner) lets go of the frame's data.
            const auto vorher = vorrat.size();
            wandle(*rahmen);
            if (vorrat.size() > vorher) {
                // The file holds audio: from here on it is read to its end.
                unterbrechung.begrenzt = false;
                return true;
            }
        } else if (ergebnis == AVERROR_EOF || (ergebnis == AVERROR(EAGAIN) && eingabeAmEnde)) {
            const auto vorher = vorrat.size();
            leereWandler();
            fertig = true;
            return vorrat.size() > vorher;
        } else if (ergebnis == AVERROR(EAGAIN)) {
            fuettereDecoder();
        } else {
            throw fehler(ergebnis, textDekodieren());
        }
    }
    return false;
}

void PcmLeser::Impl::fuettereDecoder()
{
    for (;;) {
        const int gelesen = av_read_frame(eingabe.get(), paket.get());
        // A stop FFmpeg was asked for may look like the end of the file.
        if (gelesen < 0)
            pruefeUnterbrechung();
        if (gelesen == AVERROR_EOF) {
            eingabeAmEnde = true;
            pruefe(avcodec_send_packet(decoder.get(), nullptr), textDekodieren()); // drains the decoder
            return;
        }
        pruefe(gelesen, textLesen());
        if (paket->stream_index != stream->index) {
            av_packet_unref(paket.get());
            continue;
        }
        const int gesendet = avcodec_send_packet(decoder.get(), paket.get());
        av_packet_unref(paket.get());
        pruefe(gesendet, textDekodieren());
        return;
    }
}

void PcmLeser::Impl::wandle(const AVFrame& dekodiert)
{
    if (dekodiert.nb_samples <= 0)
        return;
    if (!wandler || dekodiert.format != wandlerFormat || dekodiert.sample_rate != wandlerRate
        || av_channel_layout_compare(&dekodiert.ch_layout, &wandlerLayout) != 0) {
        // A stream may change its format midway: the new one must pass the same checks.
        pruefeFormat(dekodiert.sample_rate, dekodiert.ch_layout.nb_channels);
        if (wandler)
            leereWandler();
        richteWandlerEin(dekodiert);
    }
    konvertiere(dekodiert.extended_data, dekodiert.nb_samples);
}

void PcmLeser::Impl::richteWandlerEin(const AVFrame& dekodiert)
{
    av_channel_layout_uninit(&wandlerLayout);
    pruefe(av_channel_layout_copy(&wandlerLayout, &dekodiert.ch_layout), textWandeln());
    wandlerFormat = dekodiert.format;
    wandlerRate = dekodiert.sample_rate;

    // Files that only give a channel count (plain WAV) get the usual layout for it, so the
    // resampler knows how to mix them down.
    AVChannelLayout eingang{};
    if (dekodiert.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&eingang, dekodiert.ch_layout.nb_channels);
    else
        pruefe(av_channel_layout_copy(&eingang, &dekodiert.ch_layout), textWandeln());
    AVChannelLayout mono = monoLayout();

    SwrContext* roh = nullptr;
    const int ergebnis =
        swr_alloc_set_opts2(&roh, &mono, AV_SAMPLE_FMT_S16, rate, &eingang,
                            static_cast<AVSampleFormat>(dekodiert.format), dekodiert.sample_rate, 0, nullptr);
    // A channel count without a usual layout (beyond 22.2) names no speakers to mix by: every
    // channel then counts the same.
    const bool ohneLayout = eingang.order == AV_CHANNEL_ORDER_UNSPEC;
    const int kanaele = eingang.nb_channels;
    av_channel_layout_uninit(&eingang);
    wandler.reset(roh);
    pruefe(ergebnis, textWandeln());
    if (ohneLayout && kanaele > 1) {
        const std::vector<double> gleich(static_cast<size_t>(kanaele), 1.0 / kanaele);
        pruefe(swr_set_matrix(wandler.get(), gleich.data(), kanaele), textWandeln());
    }
    pruefe(swr_init(wandler.get()), textWandeln());
}

void PcmLeser::Impl::konvertiere(const uint8_t* const* eingang, int anzahl)
{
    const int platz = pruefe(swr_get_out_samples(wandler.get(), anzahl), textWandeln());
    const auto alt = vorrat.size();
    vorrat.resize(alt + static_cast<size_t>(platz));
    auto* ziel = reinterpret_cast<uint8_t*>(vorrat.data() + alt);
    const int erhalten = swr_convert(wandler.get(), &ziel, platz, const_cast<const uint8_t**>(eingang), anzahl);
    vorrat.resize(alt + static_cast<size_t>(std::max(erhalten, 0)));
    pruefe(erhalten, textWandeln());
}

void PcmLeser::Impl::leereWandler()
{
    if (!wandler)
        return;
    // What the resampler still holds comes out when it is given no more input.
    for (;;) {
        const auto vorher = vorrat.size();
        konvertiere(nullptr, 0);
        if (vorrat.size() == vorher)
            break;
    }
}

PcmLeser::PcmLeser(const QString& pfad, std::optional<int> zielRate, Abbruch abbruch)
    : d(std::make_unique<Impl>())
{
    d->unterbrechung.abbruch = std::move(abbruch);
    d->oeffnen(pfad, zielRate);
}

PcmLeser::~PcmLeser() = default;

int PcmLeser::sampleRate() const
{
    return d->rate;
}

std::optional<qint64> PcmLeser::frames() const
{
    const AVRational ausgabe{1, d->rate};
    if (d->stream->duration != AV_NOPTS_VALUE && d->stream->duration >= 0)
        return av_rescale_q(d->stream->duration, d->stream->time_base, ausgabe);
    if (d->eingabe->duration != AV_NOPTS_VALUE && d->eingabe->duration >= 0)
        return av_rescale_q(d->eingabe->duration, AVRational{1, AV_TIME_BASE}, ausgabe);
    return std::nullopt;
}

std::vector<qint16> PcmLeser::lies(qint64 maxFrames)
{
    if (maxFrames <= 0)
        return {};
    while (static_cast<qint64>(d->vorrat.size()) < maxFrames && d->nachschub()) {
    }
    const auto anzahl = static_cast<std::ptrdiff_t>(std::min<qint64>(maxFrames, static_cast<qint64>(d->vorrat.size())));
    std::vector<qint16> block(d->vorrat.begin(), d->vorrat.begin() + anzahl);
    d->vorrat.erase(d->vorrat.begin(), d->vorrat.begin() + anzahl);
    return block;
}

bool PcmLeser::ohneTonspur(const DomainFehler& fehler)
{
    return fehler.domain() == u"FFmpeg"_s && fehler.code() == AVERROR_STREAM_NOT_FOUND;
}

QString PcmLeser::nurDeutsch(const DomainFehler& fehler)
{
    return ffmpegfehler::nurDeutsch(fehler);
}

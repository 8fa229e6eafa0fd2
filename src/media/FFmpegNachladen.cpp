// Made by scripts/nachladen-erzeugen from the ffmpeg headers; do not edit.
// Each function stands in for the library's own: it loads the library on first use (see
// Nachladen.h) and calls the real function.
#include "media/Nachladen.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

namespace {

void* echt(nachladen::Bibliothek bibliothek, const char* name)
{
    return nachladen::symbol(bibliothek, name);
}

} // namespace

extern "C" {

int av_channel_layout_compare(const AVChannelLayout *chl, const AVChannelLayout *chl1)
{
    static const auto real = reinterpret_cast<decltype(&av_channel_layout_compare)>(
        echt(nachladen::Bibliothek::umwandlung, "av_channel_layout_compare"));
    return real(chl, chl1);
}

int av_channel_layout_copy(AVChannelLayout *dst, const AVChannelLayout *src)
{
    static const auto real = reinterpret_cast<decltype(&av_channel_layout_copy)>(
        echt(nachladen::Bibliothek::umwandlung, "av_channel_layout_copy"));
    return real(dst, src);
}

void av_channel_layout_default(AVChannelLayout *ch_layout, int nb_channels)
{
    static const auto real = reinterpret_cast<decltype(&av_channel_layout_default)>(
        echt(nachladen::Bibliothek::umwandlung, "av_channel_layout_default"));
    real(ch_layout, nb_channels);
}

void av_channel_layout_uninit(AVChannelLayout *channel_layout)
{
    static const auto real = reinterpret_cast<decltype(&av_channel_layout_uninit)>(
        echt(nachladen::Bibliothek::umwandlung, "av_channel_layout_uninit"));
    real(channel_layout);
}

void av_dict_free(AVDictionary **m)
{
    static const auto real = reinterpret_cast<decltype(&av_dict_free)>(
        echt(nachladen::Bibliothek::umwandlung, "av_dict_free"));
    real(m);
}

int av_dict_set(AVDictionary **pm, const char *key, const char *value, int flags)
{
    static const auto real = reinterpret_cast<decltype(&av_dict_set)>(
        echt(nachladen::Bibliothek::umwandlung, "av_dict_set"));
    return real(pm, key, value, flags);
}

AVFrame * av_frame_alloc(void)
{
    static const auto real = reinterpret_cast<decltype(&av_frame_alloc)>(
        echt(nachladen::Bibliothek::umwandlung, "av_frame_alloc"));
    return real();
}

void av_frame_free(AVFrame **frame)
{
    static const auto real = reinterpret_cast<decltype(&av_frame_free)>(
        echt(nachladen::Bibliothek::umwandlung, "av_frame_free"));
    real(frame);
}

int av_frame_get_buffer(AVFrame *frame, int align)
{
    static const auto real = reinterpret_cast<decltype(&av_frame_get_buffer)>(
        echt(nachladen::Bibliothek::umwandlung, "av_frame_get_buffer"));
    return real(frame, align);
}

int av_frame_make_writable(AVFrame *frame)
{
    static const auto real = reinterpret_cast<decltype(&av_frame_make_writable)>(
        echt(nachladen::Bibliothek::umwandlung, "av_frame_make_writable"));
    return real(frame);
}

int av_get_bits_per_sample(enum AVCodecID codec_id)
{
    static const auto real = reinterpret_cast<decltype(&av_get_bits_per_sample)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_get_bits_per_sample"));
    return real(codec_id);
}

const AVOutputFormat * av_guess_format(const char *short_name, const char *filename, const char *mime_type)
{
    static const auto real = reinterpret_cast<decltype(&av_guess_format)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_guess_format"));
    return real(short_name, filename, mime_type);
}

int av_interleaved_write_frame(AVFormatContext *s, AVPacket *pkt)
{
    static const auto real = reinterpret_cast<decltype(&av_interleaved_write_frame)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_interleaved_write_frame"));
    return real(s, pkt);
}

AVPacket * av_packet_alloc(void)
{
    static const auto real = reinterpret_cast<decltype(&av_packet_alloc)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_packet_alloc"));
    return real();
}

void av_packet_free(AVPacket **pkt)
{
    static const auto real = reinterpret_cast<decltype(&av_packet_free)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_packet_free"));
    real(pkt);
}

void av_packet_rescale_ts(AVPacket *pkt, AVRational tb_src, AVRational tb_dst)
{
    static const auto real = reinterpret_cast<decltype(&av_packet_rescale_ts)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_packet_rescale_ts"));
    real(pkt, tb_src, tb_dst);
}

void av_packet_unref(AVPacket *pkt)
{
    static const auto real = reinterpret_cast<decltype(&av_packet_unref)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_packet_unref"));
    real(pkt);
}

int av_probe_input_buffer2(AVIOContext *pb, const AVInputFormat **fmt, const char *url, void *logctx, unsigned int offset, unsigned int max_probe_size)
{
    static const auto real = reinterpret_cast<decltype(&av_probe_input_buffer2)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_probe_input_buffer2"));
    return real(pb, fmt, url, logctx, offset, max_probe_size);
}

int av_read_frame(AVFormatContext *s, AVPacket *pkt)
{
    static const auto real = reinterpret_cast<decltype(&av_read_frame)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_read_frame"));
    return real(s, pkt);
}

int64_t av_rescale_q(int64_t a, AVRational bq, AVRational cq)
{
    static const auto real = reinterpret_cast<decltype(&av_rescale_q)>(
        echt(nachladen::Bibliothek::umwandlung, "av_rescale_q"));
    return real(a, bq, cq);
}

int av_strerror(int errnum, char *errbuf, size_t errbuf_size)
{
    static const auto real = reinterpret_cast<decltype(&av_strerror)>(
        echt(nachladen::Bibliothek::umwandlung, "av_strerror"));
    return real(errnum, errbuf, errbuf_size);
}

int av_write_trailer(AVFormatContext *s)
{
    static const auto real = reinterpret_cast<decltype(&av_write_trailer)>(
        echt(nachladen::Bibliothek::ffmpeg, "av_write_trailer"));
    return real(s);
}

AVCodecContext * avcodec_alloc_context3(const AVCodec *codec)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_alloc_context3)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_alloc_context3"));
    return real(codec);
}

const AVCodec * avcodec_find_decoder(enum AVCodecID id)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_find_decoder)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_find_decoder"));
    return real(id);
}

const AVCodec * avcodec_find_encoder_by_name(const char *name)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_find_encoder_by_name)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_find_encoder_by_name"));
    return real(name);
}

void avcodec_free_context(AVCodecContext **avctx)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_free_context)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_free_context"));
    real(avctx);
}

int avcodec_open2(AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_open2)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_open2"));
    return real(avctx, codec, options);
}

int avcodec_parameters_from_context(AVCodecParameters *par, const AVCodecContext *codec)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_parameters_from_context)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_parameters_from_context"));
    return real(par, codec);
}

int avcodec_parameters_to_context(AVCodecContext *codec, const AVCodecParameters *par)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_parameters_to_context)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_parameters_to_context"));
    return real(codec, par);
}

int avcodec_receive_frame(AVCodecContext *avctx, AVFrame *frame)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_receive_frame)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_receive_frame"));
    return real(avctx, frame);
}

int avcodec_receive_packet(AVCodecContext *avctx, AVPacket *avpkt)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_receive_packet)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_receive_packet"));
    return real(avctx, avpkt);
}

int avcodec_send_frame(AVCodecContext *avctx, const AVFrame *frame)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_send_frame)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_send_frame"));
    return real(avctx, frame);
}

int avcodec_send_packet(AVCodecContext *avctx, const AVPacket *avpkt)
{
    static const auto real = reinterpret_cast<decltype(&avcodec_send_packet)>(
        echt(nachladen::Bibliothek::ffmpeg, "avcodec_send_packet"));
    return real(avctx, avpkt);
}

AVFormatContext * avformat_alloc_context(void)
{
    static const auto real = reinterpret_cast<decltype(&avformat_alloc_context)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_alloc_context"));
    return real();
}

int avformat_alloc_output_context2(AVFormatContext **ctx, const AVOutputFormat *oformat, const char *format_name, const char *filename)
{
    static const auto real = reinterpret_cast<decltype(&avformat_alloc_output_context2)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_alloc_output_context2"));
    return real(ctx, oformat, format_name, filename);
}

void avformat_close_input(AVFormatContext **s)
{
    static const auto real = reinterpret_cast<decltype(&avformat_close_input)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_close_input"));
    real(s);
}

int avformat_find_stream_info(AVFormatContext *ic, AVDictionary **options)
{
    static const auto real = reinterpret_cast<decltype(&avformat_find_stream_info)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_find_stream_info"));
    return real(ic, options);
}

void avformat_free_context(AVFormatContext *s)
{
    static const auto real = reinterpret_cast<decltype(&avformat_free_context)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_free_context"));
    real(s);
}

AVStream * avformat_new_stream(AVFormatContext *s, const AVCodec *c)
{
    static const auto real = reinterpret_cast<decltype(&avformat_new_stream)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_new_stream"));
    return real(s, c);
}

int avformat_open_input(AVFormatContext **ps, const char *url, const AVInputFormat *fmt, AVDictionary **options)
{
    static const auto real = reinterpret_cast<decltype(&avformat_open_input)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_open_input"));
    return real(ps, url, fmt, options);
}

int avformat_write_header(AVFormatContext *s, AVDictionary **options)
{
    static const auto real = reinterpret_cast<decltype(&avformat_write_header)>(
        echt(nachladen::Bibliothek::ffmpeg, "avformat_write_header"));
    return real(s, options);
}

int avio_closep(AVIOContext **s)
{
    static const auto real = reinterpret_cast<decltype(&avio_closep)>(
        echt(nachladen::Bibliothek::ffmpeg, "avio_closep"));
    return real(s);
}

int avio_open(AVIOContext **s, const char *url, int flags)
{
    static const auto real = reinterpret_cast<decltype(&avio_open)>(
        echt(nachladen::Bibliothek::ffmpeg, "avio_open"));
    return real(s, url, flags);
}

int avio_open2(AVIOContext **s, const char *url, int flags, const AVIOInterruptCB *int_cb, AVDictionary **options)
{
    static const auto real = reinterpret_cast<decltype(&avio_open2)>(
        echt(nachladen::Bibliothek::ffmpeg, "avio_open2"));
    return real(s, url, flags, int_cb, options);
}

int64_t avio_size(AVIOContext *s)
{
    static const auto real = reinterpret_cast<decltype(&avio_size)>(
        echt(nachladen::Bibliothek::ffmpeg, "avio_size"));
    return real(s);
}

int swr_alloc_set_opts2(struct SwrContext **ps, AVChannelLayout *out_ch_layout, enum AVSampleFormat out_sample_fmt, int out_sample_rate, AVChannelLayout *in_ch_layout, enum AVSampleFormat in_sample_fmt, int in_sample_rate, int log_offset, void *log_ctx)
{
    static const auto real = reinterpret_cast<decltype(&swr_alloc_set_opts2)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_alloc_set_opts2"));
    return real(ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate, log_offset, log_ctx);
}

int swr_convert(struct SwrContext *s, uint8_t **out, int out_count, const uint8_t **in , int in_count)
{
    static const auto real = reinterpret_cast<decltype(&swr_convert)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_convert"));
    return real(s, out, out_count, in, in_count);
}

void swr_free(struct SwrContext **s)
{
    static const auto real = reinterpret_cast<decltype(&swr_free)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_free"));
    real(s);
}

int swr_get_out_samples(struct SwrContext *s, int in_samples)
{
    static const auto real = reinterpret_cast<decltype(&swr_get_out_samples)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_get_out_samples"));
    return real(s, in_samples);
}

int swr_init(struct SwrContext *s)
{
    static const auto real = reinterpret_cast<decltype(&swr_init)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_init"));
    return real(s);
}

int swr_set_matrix(struct SwrContext *s, const double *matrix, int stride)
{
    static const auto real = reinterpret_cast<decltype(&swr_set_matrix)>(
        echt(nachladen::Bibliothek::umwandlung, "swr_set_matrix"));
    return real(s, matrix, stride);
}

} // extern "C"

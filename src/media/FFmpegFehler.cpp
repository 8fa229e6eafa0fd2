#include "media/FFmpegFehler.h"

extern "C" {
#include <libavutil/error.h>
}

using namespace Qt::StringLiterals;

namespace ffmpegfehler {

DomainFehler fehler(int averror, const QString& was)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return DomainFehler(u"FFmpeg"_s, averror, was + u" ("_s + QString::fromLocal8Bit(text) + u')');
}

int pruefe(int ergebnis, const QString& was)
{
    if (ergebnis < 0)
        throw fehler(ergebnis, was);
    return ergebnis;
}

} // namespace ffmpegfehler

#include "media/FFmpegFehler.h"

extern "C" {
#include <libavutil/error.h>
}

using namespace Qt::StringLiterals;

namespace ffmpegfehler {

namespace {

QString inKlammern(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return u" ("_s + QString::fromLocal8Bit(text) + u')';
}

} // namespace

DomainFehler fehler(int averror, const QString& was)
{
    return DomainFehler(u"FFmpeg"_s, averror, was + inKlammern(averror));
}

QString nurDeutsch(const DomainFehler& fehler)
{
    const QString text = fehler.beschreibung();
    if (fehler.domain() != u"FFmpeg"_s)
        return text;
    const QString klammern = inKlammern(fehler.code());
    return text.endsWith(klammern) ? text.chopped(klammern.size()) : text;
}

int pruefe(int ergebnis, const QString& was)
{
    if (ergebnis < 0)
        throw fehler(ergebnis, was);
    return ergebnis;
}

} // namespace ffmpegfehler

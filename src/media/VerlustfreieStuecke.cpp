#include "media/VerlustfreieStuecke.h"

#include "core/Files.h"
#include "core/JsonFields.h"
#include "media/AlacSchreiber.h"
#include "media/FFmpegFehler.h"
#include "media/PcmLeser.h"

#include <QFile>
#include <QUuid>

#include <limits>

extern "C" {
#include <libavutil/error.h>
}

using namespace Qt::StringLiterals;

namespace {

// Frames per piece, truncated toward zero. A length below one frame would never close a piece
// by the rule, so it gives one block per piece; a length beyond any file is one piece.
qint64 stueckFrames(double seconds, int rate)
{
    const double frames = seconds * rate;
    if (!(frames >= 1.0))
        return 1;
    if (frames >= static_cast<double>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(frames);
}

QString neuerStueckPfad(int index)
{
    const QString ordner = files::temporaryDirectory();
    if (ordner.isEmpty())
        throw ffmpegfehler::fehler(AVERROR(EACCES), u"Der private Ordner für Audiostücke ist nicht nutzbar"_s);
    const QString uuid = json::fromUuid(QUuid::createUuid());
    return ordner + u"/nufo-chunk-"_s + QString::number(index) + u'-' + uuid + u".m4a"_s;
}

} // namespace

Packformat VerlustfreieStuecke::verlustfreiPacken()
{
    return Packformat{};
}

QStringList VerlustfreieStuecke::split(const QString& wav, double seconds)
{
    PcmLeser leser(wav);
    const int rate = leser.sampleRate();
    const qint64 laenge = stueckFrames(seconds, rate);
    const qint64 block = rate; // one second

    Packformat format = verlustfreiPacken();
    format.sampleRate = rate;

    QStringList stuecke;
    std::unique_ptr<AlacSchreiber> offen;
    try {
        for (;;) {
            const std::vector<qint16> samples = leser.lies(block);
            if (samples.empty())
                break;
            if (!offen) {
                // Listed first, so a piece that fails while being made is removed with the others.
                stuecke.append(neuerStueckPfad(static_cast<int>(stuecke.size())));
                offen = std::make_unique<AlacSchreiber>(stuecke.last(), format);
            }
            offen->schreibe(samples);
            if (offen->geschriebeneFrames() >= laenge) {
                offen->schliessen();
                offen.reset();
            }
        }
        if (offen)
            offen->schliessen();
    } catch (...) {
        offen.reset();
        for (const QString& stueck : std::as_const(stuecke))
            QFile::remove(stueck);
        throw;
    }
    return stuecke;
}

#include "shell/DateiTranskription.h"

#include "core/Gebiet.h"
#include "recognition/FileTranscriber.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>

using namespace Qt::StringLiterals;

namespace dateitranskription {

QString costLine(double dauer)
{
    if (!std::isfinite(dauer) || dauer < 0)
        dauer = 0;
    const auto minuten = static_cast<long long>(std::trunc(dauer / 60));
    // The cheaper model takes everything above five minutes.
    const double proStunde = dauer <= 300 ? 0.111 : 0.04;
    const double cent = dauer / 3600 * proStunde * 100;
    // A point before the decimal, whatever the user's language: the format of the line is fixed.
    return QString::asprintf("%lld min Audio · ca. %.1f Cent", minuten, cent);
}

QString unterzeile(int fertig, int gesamt)
{
    if (gesamt < 2)
        return u"Einen Moment"_s;
    return u"Abschnitt %1 von %2"_s.arg(std::min(fertig + 1, gesamt)).arg(gesamt);
}

QString zusammenfassung(const QString& text, double dauer)
{
    return gebiet::anzahl(wortzahl(text), u"Wort"_s, u"Wörter"_s) + u" · "_s + costLine(dauer);
}

QString vorbereitenTitel(const QString& dateiname)
{
    return u"Bereite „"_s + dateiname + u"“ vor …"_s;
}

bool balkenSichtbar(const QString& phaseArt, int gesamt)
{
    return phaseArt == u"transcribing"_s && gesamt >= 2;
}

std::optional<QUrl> abgelegteDatei(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first();
}

} // namespace dateitranskription

void DateiTranskription::ablegen(FileTranscriber* transcriber, const QList<QUrl>& urls) const
{
    if (!transcriber)
        return;
    if (const std::optional<QUrl> datei = dateitranskription::abgelegteDatei(urls))
        transcriber->transcribe(*datei);
}

void DateiTranskription::kopieren(const QString& text) const
{
    // Only the text: whatever other forms the clipboard held go with it.
    auto* daten = new QMimeData;
    daten->setText(text);
    QGuiApplication::clipboard()->setMimeData(daten);
}

#pragma once

#include "core/Zeichen.h"
#include "recognition/FileTranscriber.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts and rules of the file-transcription window, without a view.
namespace dateitranskription {

/// What the recognition of `dauer` seconds of audio costs, about: "%d min Audio · ca. %.1f Cent",
/// the minutes truncated, the cents at 0.111 per hour of audio up to 300 s and 0.04 above.
QString costLine(double dauer);
/// The words of `text`, counted as everywhere in the program.
using zeichen::wortzahl;
/// The sub line while pieces are recognised: "Einen Moment" for fewer than two pieces, else
/// "Abschnitt <the piece being worked on> von <all>".
QString unterzeile(int fertig, int gesamt);
/// The line under a finished text: "<words> Wörter · " and the cost line.
QString zusammenfassung(const QString& text, double dauer);
/// The title while a file is converted: "Bereite „<name>“ vor …".
QString vorbereitenTitel(const QString& dateiname);
/// Whether the progress screen shows a bar: only while pieces are recognised, two or more of them.
bool balkenSichtbar(const QString& phaseArt, int gesamt);

/// The file a drop hands to the transcriber: the first dropped item, when it is a local file.
/// Anything else (an address, no item at all) gives none, and the rest of the items are ignored.
std::optional<QUrl> abgelegteDatei(const QList<QUrl>& urls);

} // namespace dateitranskription

/// The file-transcription window's rules and actions for its view; stateless.
class DateiTranskription : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString costLine(double dauer) const { return dateitranskription::costLine(dauer); }
    Q_INVOKABLE QString unterzeile(int fertig, int gesamt) const
    {
        return dateitranskription::unterzeile(fertig, gesamt);
    }
    Q_INVOKABLE QString zusammenfassung(const QString& text, double dauer) const
    {
        return dateitranskription::zusammenfassung(text, dauer);
    }
    Q_INVOKABLE QString vorbereitenTitel(const QString& dateiname) const
    {
        return dateitranskription::vorbereitenTitel(dateiname);
    }
    Q_INVOKABLE bool balkenSichtbar(const QString& phaseArt, int gesamt) const
    {
        return dateitranskription::balkenSichtbar(phaseArt, gesamt);
    }

    /// A drop on the drop zone: the first item goes to the transcriber when it is a local file.
    Q_INVOKABLE void ablegen(FileTranscriber* transcriber, const QList<QUrl>& urls) const;
    /// "Kopieren": replaces whatever the clipboard holds by `text`, as plain text only.
    Q_INVOKABLE void kopieren(const QString& text) const;
};

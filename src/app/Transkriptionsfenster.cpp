#include "app/Transkriptionsfenster.h"

#include "recognition/FileTranscriber.h"
#include "shell/Ansichten.h"
#include "shell/Dateidialoge.h"

#include <QPointer>
#include <QQuickItem>

using namespace Qt::StringLiterals;

std::unique_ptr<RegulaeresFenster> Transkriptionsfenster::bauen(FileTranscriber* transcriber)
{
    QQuickItem* ansicht = Ansichten::erzeuge(u"FileTranscribeView"_s, {{u"tr"_s, QVariant::fromValue(transcriber)}});
    if (!ansicht)
        return nullptr;
    auto fenster = std::make_unique<RegulaeresFenster>(ansicht, RegulaeresFenster::Aussehen{
                                                                    .titel = u"Datei transkribieren"_s,
                                                                    .groesse = groesse,
                                                                    .hintergrund = hintergrund,
                                                                    .groesseFest = true,
                                                                });
    const QPointer<QWindow> ueber(fenster.get());
    transcriber->dateiWaehlen = [ueber] { return Dateidialoge::audioWaehlen(ueber.data()); };
    transcriber->speicherortWaehlen = [ueber](const QString& vorschlag) {
        return Dateidialoge::textSpeicherort(ueber.data(), vorschlag);
    };
    return fenster;
}

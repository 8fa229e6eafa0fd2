#include "app/Aktualisierungsfenster.h"

#include "shell/Ansichten.h"
#include "app/Transkriptionsfenster.h"
#include "update/Aktualisierung.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

std::unique_ptr<RegulaeresFenster> Aktualisierungsfenster::bauen(Aktualisierung* aktualisierung)
{
    QQuickItem* ansicht =
        Ansichten::erzeuge(u"AktualisierungsAnsicht"_s, {{u"aktualisierung"_s, QVariant::fromValue(aktualisierung)}});
    if (!ansicht)
        return nullptr;
    auto fenster = std::make_unique<RegulaeresFenster>(ansicht, RegulaeresFenster::Aussehen{
                                                                    .titel = u"Velmora aktualisieren"_s,
                                                                    .groesse = groesse,
                                                                    .hintergrund = Transkriptionsfenster::hintergrund,
                                                                    .groesseFest = true,
                                                                });
    QObject::connect(ansicht, SIGNAL(schliessen()), fenster.get(), SLOT(close()));
    return fenster;
}

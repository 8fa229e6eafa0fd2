#include "app/Hubfenster.h"

#include "shell/Ansichten.h"
#include "shell/AppState.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

std::unique_ptr<RegulaeresFenster> Hubfenster::bauen(AppState* app, Aktionen aktionen)
{
    QQuickItem* ansicht = Ansichten::erzeuge(u"HubView"_s, {{u"app"_s, QVariant::fromValue(app)}}, nullptr, u"Hub"_s);
    if (!ansicht)
        return nullptr;
    auto fenster = std::make_unique<RegulaeresFenster>(ansicht, RegulaeresFenster::Aussehen{
                                                                    .titel = u"Velmora"_s,
                                                                    .groesse = groesse,
                                                                    .hintergrund = hintergrund,
                                                                    .mindestens = mindestens,
                                                                });
    // The view asks; the window's owner decides what opens.
    Ansichten::beiSignal(ansicht, SIGNAL(einstellungenGewuenscht()), std::move(aktionen.oeffneEinstellungen));
    Ansichten::beiSignal(ansicht, SIGNAL(uebungGewuenscht()), std::move(aktionen.oeffneUebung));
    return fenster;
}

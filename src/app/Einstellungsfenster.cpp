#include "app/Einstellungsfenster.h"

#include "shell/Ansichten.h"
#include "shell/AppState.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

std::unique_ptr<RegulaeresFenster> Einstellungsfenster::bauen(AppState* app)
{
    QQuickItem* ansicht =
        Ansichten::erzeuge(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(app)}}, nullptr, u"Settings"_s);
    if (!ansicht)
        return nullptr;
    return std::make_unique<RegulaeresFenster>(ansicht, RegulaeresFenster::Aussehen{
                                                            .titel = u"Einstellungen"_s,
                                                            .groesse = groesse,
                                                            .hintergrund = hintergrund,
                                                            .mindestens = mindestens,
                                                        });
}

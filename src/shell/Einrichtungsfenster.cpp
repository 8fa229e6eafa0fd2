#include "shell/Einrichtungsfenster.h"

#include "shell/Ansichten.h"
#include "shell/AppState.h"

#include <QQuickItem>
#include <QTimer>

using namespace Qt::StringLiterals;

std::unique_ptr<RegulaeresFenster> Einrichtungsfenster::bauen(AppState* app, const QString& ab,
                                                              std::function<void()> fertig)
{
    QQuickItem* ansicht = Ansichten::erzeuge(u"EinrichtungView"_s,
                                             {{u"app"_s, QVariant::fromValue(app)}, {u"ab"_s, ab}}, nullptr,
                                             u"Onboarding"_s);
    if (!ansicht)
        return nullptr;
    auto fenster = std::make_unique<RegulaeresFenster>(ansicht, RegulaeresFenster::Aussehen{
                                                                    .titel = u"Velmora"_s,
                                                                    .groesse = groesse,
                                                                    .hintergrund = hintergrund,
                                                                    .groesseFest = true,
                                                                    .schliessbar = false,
                                                                });
    Ansichten::beiSignal(ansicht, SIGNAL(fertig()), [ansicht, fertig = std::move(fertig)] {
        // The button that ended the wizard is still at work: its window goes after this event.
        QTimer::singleShot(0, ansicht, fertig);
    });
    return fenster;
}

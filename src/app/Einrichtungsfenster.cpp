#include "app/Einrichtungsfenster.h"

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
                                                                });
    // The button that ended the wizard, or the window's close, is still at work: the window goes
    // after this event.
    const auto spaeter = [ansicht, fertig = std::move(fertig)] { QTimer::singleShot(0, ansicht, fertig); };
    Ansichten::beiSignal(ansicht, SIGNAL(fertig()), spaeter);
    QObject::connect(fenster.get(), &RegulaeresFenster::geschlossen, ansicht, spaeter);
    return fenster;
}

#include "app/Notizfenster.h"

#include "shell/Ansichten.h"

#include <QPointer>
#include <QQuickItem>

std::unique_ptr<RegulaeresFenster> Notizfenster::bauen(const QString& ansicht, const QVariantMap& eigenschaften,
                                                       const QString& titel, QSize groesse)
{
    QQuickItem* view = Ansichten::erzeuge(ansicht, eigenschaften, nullptr, QStringLiteral("Notes"));
    if (!view)
        return nullptr;
    auto fenster = std::make_unique<RegulaeresFenster>(view, RegulaeresFenster::Aussehen{
                                                                 .titel = titel,
                                                                 .groesse = groesse,
                                                                 .hintergrund = hintergrund,
                                                                 .groesseFest = true,
                                                                 .obenAuf = true,
                                                             });
    // The view's back button closes the window as its title bar does.
    const QPointer<QWindow> selbst(fenster.get());
    Ansichten::beiSignal(view, SIGNAL(schliessen()), [selbst] {
        if (selbst)
            selbst->close();
    });
    view->forceActiveFocus();
    return fenster;
}

#include "shell/Schwebekarte.h"
#include "shell/Ansichten.h"

#include "shell/FloatingPanel.h"

#include <QGuiApplication>
#include <QObject>
#include <QQuickItem>
#include <QScreen>

#include <cmath>


Schwebekarte::Schwebekarte(Zeitgeber::Dauer anzeigedauer, Platz platz)
    : m_anzeigedauer(anzeigedauer)
    , m_platz(platz)
    , m_zeitgeber(Zeitgeber::echt())
{}

QPointF Schwebekarte::ursprung(const QRectF& sichtbar, const QSizeF& groesse)
{
    return {sichtbar.center().x() - groesse.width() / 2, sichtbar.bottom() - abstandUnten - groesse.height()};
}

QPointF Schwebekarte::obenRechts(const QRectF& sichtbar, const QSizeF& groesse)
{
    return {sichtbar.x() + sichtbar.width() - groesse.width() - 16, sichtbar.top() + 10};
}

void Schwebekarte::zeige(QQuickItem* ansicht)
{
    schliesse();
    if (!ansicht)
        return;
    auto* panel = new FloatingPanel;
    Ansichten::poliere(ansicht);
    panel->setInhalt(ansicht);
    QObject::connect(panel, &FloatingPanel::passendeGroesseGeaendert, panel, [this] { passen(); });
    m_panel = panel;
    passen();
    panel->zeige();
    m_wegraeumer = m_zeitgeber->nach(m_anzeigedauer, panel, [this] { schliesse(); });
}

void Schwebekarte::schliesse()
{
    m_wegraeumer.absagen();
    m_wegraeumer = {};
    if (FloatingPanel* panel = m_panel) {
        m_panel = nullptr;
        panel->verstecke();
        // Later: the close may come from a button of the card itself.
        panel->deleteLater();
    }
}

FloatingPanel* Schwebekarte::panel() const
{
    return m_panel;
}

void Schwebekarte::setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber)
{
    m_zeitgeber = zeitgeber ? std::move(zeitgeber) : Zeitgeber::echt();
}

void Schwebekarte::passen()
{
    if (!m_panel)
        return;
    const QSizeF groesse = m_panel->passendeGroesse();
    const QSize fenster(int(std::ceil(groesse.width())), int(std::ceil(groesse.height())));
    m_panel->resize(fenster);
    // Without a screen the card shows wherever the desktop puts it.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        m_panel->setScreen(bildschirm);
        m_panel->setPosition(m_platz(bildschirm->availableGeometry(), fenster).toPoint());
    }
}

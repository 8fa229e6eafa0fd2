#include "shell/Angebotsplatz.h"

#include "shell/Ansichten.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

Angebotsplatz::Angebotsplatz()
    : m_karte(anzeigedauer, &Schwebekarte::obenRechts)
{}

Angebotsplatz::~Angebotsplatz()
{
    m_karte.schliesse();
}

void Angebotsplatz::zeige(const Angebot& angebot, std::function<void()> starten)
{
    // The card before goes first, also when the new one cannot be made.
    m_karte.schliesse();
    QQuickItem* ansicht = Ansichten::erzeuge(u"MeetingKarte"_s, {
                                                                    {u"kopf"_s, angebot.kopf},
                                                                    {u"appName"_s, angebot.appName},
                                                                    {u"symbol"_s, angebot.symbol},
                                                                    {u"punkt"_s, angebot.punkt},
                                                                });
    if (!ansicht)
        return;
    Ansichten::beiSignal(ansicht, SIGNAL(starten()), [this, starten = std::move(starten)] {
        m_karte.schliesse();
        if (starten)
            starten();
    });
    Ansichten::beiSignal(ansicht, SIGNAL(spaeter()), [this] { m_karte.schliesse(); });
    m_karte.zeige(ansicht);
}

void Angebotsplatz::schliesse()
{
    m_karte.schliesse();
}

FloatingPanel* Angebotsplatz::panel() const
{
    return m_karte.panel();
}

void Angebotsplatz::setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber)
{
    m_karte.setzeZeitgeber(std::move(zeitgeber));
}

#include "app/Dockpolitik.h"

Dockpolitik::Dockpolitik(std::shared_ptr<Zeitgeber> zeit, Fenster fenster)
    : m_zeit(std::move(zeit))
    , m_fenster(std::move(fenster))
{}

void Dockpolitik::setzen(Aktivierung aktivierung)
{
    if (m_aktivierung == aktivierung)
        return;
    m_aktivierung = aktivierung;
    if (geaendert)
        geaendert(aktivierung);
}

void Dockpolitik::aktualisieren()
{
    // The wizard counts too: it is the one window of a first run, and must stay reachable when
    // another window opened and closed during the setup.
    const bool sichtbar = m_fenster.hub() || m_fenster.transkription() || m_fenster.einrichtung();
    setzen(sichtbar ? Aktivierung::regulaer : Aktivierung::zubehoer);
}

void Dockpolitik::fensterSchliesst()
{
    m_zeit->nach(nachSchliessen, &m_kontext, [this] { aktualisieren(); });
}

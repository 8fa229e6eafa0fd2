#include "shell/LeistenAnzeige.h"

LeistenAnzeige::LeistenAnzeige(bool offen, bool fest, QObject* parent)
    : QObject(parent)
    , m_offen(offen)
    , m_raum(offen)
    , m_fest(fest)
{}

void LeistenAnzeige::setOffen(bool offen)
{
    if (m_offen == offen)
        return;
    m_offen = offen;
    Q_EMIT offenChanged();
}

void LeistenAnzeige::setRaum(bool raum)
{
    if (m_raum == raum)
        return;
    m_raum = raum;
    Q_EMIT raumChanged();
}

void LeistenAnzeige::melde(bool drueber)
{
    if (!m_fest && mausGeaendert)
        mausGeaendert(drueber);
}

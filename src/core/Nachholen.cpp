#include "core/Nachholen.h"

#include <algorithm>

Nachholen::Nachholen(std::shared_ptr<Zeitgeber> zeit, QObject* kontext, std::function<void()> versuch)
    : m_zeit(zeit ? std::move(zeit) : Zeitgeber::echt())
    , m_kontext(kontext)
    , m_versuch(std::move(versuch))
{}

void Nachholen::fehlgeschlagen()
{
    m_termin.absagen();
    const Zeitgeber::Dauer warten =
        std::min<Zeitgeber::Dauer>(zuerstNach * (1 << std::min(m_fehlversuche, 16)), hoechstens);
    ++m_fehlversuche;
    m_termin = m_zeit->nach(warten, m_kontext, m_versuch);
}

void Nachholen::gelungen()
{
    m_termin.absagen();
    m_fehlversuche = 0;
}

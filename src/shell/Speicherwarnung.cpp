#include "shell/Speicherwarnung.h"

#include "core/Beiseite.h"

Speicherwarnung::Speicherwarnung(std::shared_ptr<Zeitgeber> zeit, std::function<void(const QString&)> zeigen,
                                 QObject* parent)
    : QObject(parent)
    , m_zeit(std::move(zeit))
    , m_zeigen(std::move(zeigen))
{}

void Speicherwarnung::melden(const QString& satz)
{
    const Zeitgeber::Dauer jetzt = m_zeit->jetzt();
    if (m_gezeigt && jetzt - *m_gezeigt < ruhe)
        return;
    m_gezeigt = jetzt;
    m_zeigen(satz);
}

void Speicherwarnung::beiseiteGelegt(const QString& datei, const QString& kopie)
{
    // A second copy of the same file in one run (a save failed after the first) brings no second card.
    if (m_beiseite.contains(datei))
        return;
    m_beiseite.insert(datei);
    m_zeigen(Beiseite::satz(datei, kopie));
}

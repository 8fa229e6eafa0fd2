#include "onboarding/Wiederholung.h"

#include "onboarding/Einrichtung.h"

Wiederholung::Wiederholung(QObject* parent)
    : Wiederholung(Einrichtung::zeitgeber(), 1000, parent)
{}

Wiederholung::Wiederholung(std::shared_ptr<Zeitgeber> zeit, int intervall, QObject* parent)
    : QObject(parent)
    , m_zeit(std::move(zeit))
    , m_intervall(intervall)
{}

Wiederholung::~Wiederholung()
{
    m_naechster.absagen();
}

void Wiederholung::setIntervall(int ms)
{
    if (ms == m_intervall || ms <= 0)
        return;
    m_intervall = ms;
    Q_EMIT intervallChanged();
    if (m_laeuft)
        planen();
}

void Wiederholung::setLaeuft(bool an)
{
    if (an == m_laeuft)
        return;
    m_laeuft = an;
    if (an)
        planen();
    else
        m_naechster.absagen();
    Q_EMIT laeuftChanged();
}

void Wiederholung::planen()
{
    m_naechster.absagen();
    // Each beat schedules the next before it is announced, so a listener that stops the beat
    // cancels that one.
    m_naechster = m_zeit->nach(Zeitgeber::Dauer(m_intervall), this, [this] {
        planen();
        Q_EMIT schlag();
    });
}

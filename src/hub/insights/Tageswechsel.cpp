#include "hub/insights/Tageswechsel.h"

Tageswechsel::Tageswechsel(Zeitgeber& zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone)
    : m_zeitgeber(zeitgeber)
    , m_jetzt(std::move(jetzt))
    , m_zone(std::move(zone))
{
}

Tageswechsel::~Tageswechsel()
{
    m_termin.absagen();
}

void Tageswechsel::starten(QObject* kontext, std::function<void()> job)
{
    m_termin.absagen();
    m_kontext = kontext;
    m_job = std::move(job);
    planen();
}

void Tageswechsel::planen()
{
    const QDateTime jetzt = m_jetzt().toTimeZone(m_zone);
    // The next calendar day's start, so a day of 23 or 25 hours ends where it does.
    const QDateTime morgen = jetzt.date().addDays(1).startOfDay(m_zone);
    // A few milliseconds past midnight, so the new day has begun on every clock when it fires.
    const qint64 bis = std::max<qint64>(jetzt.msecsTo(morgen), 0) + 50;
    m_termin = m_zeitgeber.nach(Zeitgeber::Dauer(bis), m_kontext, [this] {
        m_job();
        planen();
    });
}

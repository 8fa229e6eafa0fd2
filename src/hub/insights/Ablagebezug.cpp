#include "hub/insights/Ablagebezug.h"

#include "core/Mitternacht.h"
#include "core/Statistik.h"

Ablagebezug::Ablagebezug(QObject* besitzer, std::function<void()> neu, std::shared_ptr<Zeitgeber> zeitgeber,
                         Uhr jetzt, QTimeZone zone)
    : m_besitzer(besitzer)
    , m_neu(std::move(neu))
    , m_zeitgeber(std::move(zeitgeber))
    , m_jetzt(std::move(jetzt))
    , m_zone(std::move(zone))
{
    planen();
}

Ablagebezug::~Ablagebezug()
{
    m_termin.absagen();
    for (const QMetaObject::Connection& verbindung : std::as_const(m_verbindungen))
        QObject::disconnect(verbindung);
}

Ablagebezug::Uhr Ablagebezug::echteUhr()
{
    return [] { return QDateTime::currentDateTime(); };
}

QTimeZone Ablagebezug::echteZone()
{
    return Statistik::zoneDesNutzers();
}

bool Ablagebezug::setzeStore(DataStore* store, std::initializer_list<void (DataStore::*)()> signale)
{
    if (m_store == store)
        return false;
    for (const QMetaObject::Connection& verbindung : std::as_const(m_verbindungen))
        QObject::disconnect(verbindung);
    m_verbindungen.clear();
    m_store = store;
    if (m_store) {
        for (const auto signal : signale)
            m_verbindungen.append(QObject::connect(m_store, signal, m_besitzer, [this] { m_neu(); }));
    }
    m_neu();
    return true;
}

const QList<HistoryItem>& Ablagebezug::history() const
{
    static const QList<HistoryItem> leer;
    return m_store ? m_store->history() : leer;
}

void Ablagebezug::planen()
{
    m_termin = nachMitternacht(*m_zeitgeber, m_jetzt(), m_zone, m_besitzer, [this] {
        m_neu();
        planen();
    });
}

#include "hub/insights/Ablagebezug.h"

#include "core/Mitternacht.h"
#include "core/Statistik.h"

#include <utility>

Ablagebezug::Ablagebezug(QObject* besitzer, Folgen folgen, std::shared_ptr<Zeitgeber> zeitgeber, Uhr jetzt,
                         QTimeZone zone)
    : m_besitzer(besitzer)
    , m_folgen(std::move(folgen))
    , m_zeitgeber(std::move(zeitgeber))
    , m_jetzt(std::move(jetzt))
    , m_zone(std::move(zone))
{
    if (!m_folgen.vorn)
        m_folgen.vorn = m_folgen.neu;
    if (!m_folgen.eintrag)
        m_folgen.eintrag = [neu = m_folgen.neu](qsizetype, const HistoryItem&) { neu(); };
    if (!m_folgen.mitternacht)
        m_folgen.mitternacht = m_folgen.neu;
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

bool Ablagebezug::setzeStore(DataStore* store, std::initializer_list<void (DataStore::*)()> weitere)
{
    if (m_store == store)
        return false;
    for (const QMetaObject::Connection& verbindung : std::as_const(m_verbindungen))
        QObject::disconnect(verbindung);
    m_verbindungen.clear();
    m_store = store;
    if (m_store) {
        m_verbindungen.append(
            QObject::connect(m_store, &DataStore::verlaufErsetzt, m_besitzer, [this] { melden(m_folgen.neu); }));
        m_verbindungen.append(
            QObject::connect(m_store, &DataStore::eintragHinzugefuegt, m_besitzer, [this] { melden(m_folgen.vorn); }));
        m_verbindungen.append(QObject::connect(m_store, &DataStore::eintragGeaendert, m_besitzer,
                                               [this](qsizetype stelle, const HistoryItem& vorher) {
                                                   melden([&] { m_folgen.eintrag(stelle, vorher); });
                                               }));
        for (const auto signal : weitere)
            m_verbindungen.append(QObject::connect(m_store, signal, m_besitzer, [this] { melden(m_folgen.neu); }));
    }
    melden(m_folgen.neu);
    return true;
}

const QList<HistoryItem>& Ablagebezug::history() const
{
    static const QList<HistoryItem> leer;
    return m_store ? m_store->history() : leer;
}

void Ablagebezug::setAktiv(bool aktiv)
{
    m_aktiv = aktiv;
    nachholen();
}

void Ablagebezug::aufbauen()
{
    m_imAufbau = true;
}

void Ablagebezug::aufgebaut()
{
    m_imAufbau = false;
    nachholen();
}

void Ablagebezug::nachholen()
{
    if (offen() && std::exchange(m_veraltet, false))
        m_folgen.neu();
}

void Ablagebezug::melden(const std::function<void()>& folge)
{
    if (!offen()) {
        m_veraltet = true;
        return;
    }
    folge();
}

void Ablagebezug::planen()
{
    m_termin = nachMitternacht(*m_zeitgeber, m_jetzt(), m_zone, m_besitzer, [this] {
        melden(m_folgen.mitternacht);
        planen();
    });
}

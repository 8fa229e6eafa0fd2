#include "hub/insights/TeilenModell.h"

#include "core/Statistik.h"
#include "hub/insights/Einblicke.h"
#include "service/Installation.h"

using namespace Qt::StringLiterals;

TeilenModell::TeilenModell(QObject* parent)
    : TeilenModell(Zeitgeber::echt(), [] { return QDateTime::currentDateTime(); }, Statistik::zoneDesNutzers(), parent)
{
}

TeilenModell::TeilenModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                           QObject* parent)
    : QObject(parent)
    , m_zeitgeber(std::move(zeitgeber))
    , m_jetzt(std::move(jetzt))
    , m_zone(zone)
    , m_tageswechsel(*m_zeitgeber, m_jetzt, zone)
    , m_host(Installation::laden().dienstBasis.host())
{
    veroeffentlichen();
    m_tageswechsel.starten(this, [this] { veroeffentlichen(); });
}

TeilenModell::~TeilenModell() = default;

void TeilenModell::setStore(DataStore* store)
{
    if (m_store == store)
        return;
    if (m_store)
        m_store->disconnect(this);
    m_store = store;
    if (m_store)
        connect(m_store, &DataStore::historyChanged, this, &TeilenModell::veroeffentlichen);
    Q_EMIT storeChanged();
    veroeffentlichen();
}

QString TeilenModell::tageText() const
{
    return Einblicke::tageText(m_serie);
}

qint64 TeilenModell::seiten() const
{
    return Einblicke::seiten(m_woerter);
}

double TeilenModell::anteil() const
{
    return Einblicke::tachoAnteil(m_wpm);
}

qint64 TeilenModell::rang() const
{
    return Einblicke::rang(m_wpm);
}

void TeilenModell::veroeffentlichen()
{
    const QList<HistoryItem> leer;
    const QList<HistoryItem>& history = m_store ? m_store->history() : leer;
    const QDateTime jetzt = m_jetzt();
    m_serie = Statistik::streakDays(history, jetzt, m_zone);
    m_woerter = Statistik::wordsTotal(history);
    m_wpm = Statistik::wordsPerMinute(history);
    m_gespart = Statistik::gesparteMinuten(m_woerter, Statistik::secondsTotal(history));

    m_tage.clear();
    for (const bool tag : Einblicke::streakRaster(Einblicke::tage(history, m_zone), jetzt.toTimeZone(m_zone).date()))
        m_tage.append(tag);

    m_orte.clear();
    for (const Einblicke::KategorieZeile& z : Einblicke::kategorien(history).first(4)) {
        m_orte.append(QVariantMap{
            {u"icon"_s, z.icon}, {u"name"_s, z.name}, {u"anteil"_s, z.anteil}, {u"anzahl"_s, z.anzahl}});
    }
    Q_EMIT geaendert();
}

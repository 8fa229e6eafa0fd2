#include "hub/insights/TeilenModell.h"

#include "core/Statistik.h"
#include "hub/insights/Einblicke.h"
#include "service/Installation.h"

using namespace Qt::StringLiterals;

TeilenModell::TeilenModell(QObject* parent)
    : TeilenModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

TeilenModell::TeilenModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                           QObject* parent)
    : QObject(parent)
    , m_bezug(this, {.neu = [this] { veroeffentlichen(); }}, std::move(zeitgeber), std::move(jetzt), std::move(zone))
    , m_host(Installation::laden().dienstBasis.host())
{
    veroeffentlichen();
}

TeilenModell::~TeilenModell() = default;

void TeilenModell::setStore(DataStore* store)
{
    if (m_bezug.setzeStore(store))
        Q_EMIT storeChanged();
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
    const QList<HistoryItem>& history = m_bezug.history();
    const QDateTime jetzt = m_bezug.jetzt();
    const QTimeZone& zone = m_bezug.zone();
    m_serie = Statistik::streakDays(history, jetzt, zone);
    m_woerter = Statistik::wordsTotal(history);
    m_wpm = Statistik::wordsPerMinute(history);
    m_gespart = Statistik::gesparteMinuten(m_woerter, Statistik::secondsTotal(history));

    m_tage.clear();
    for (const bool tag : Einblicke::streakRaster(Einblicke::tage(history, zone), jetzt.toTimeZone(zone).date()))
        m_tage.append(tag);

    m_orte.clear();
    for (const Einblicke::KategorieZeile& z : Einblicke::kategorien(history).first(4)) {
        m_orte.append(QVariantMap{
            {u"icon"_s, z.icon}, {u"name"_s, z.name}, {u"anteil"_s, z.anteil}, {u"anzahl"_s, z.anzahl}});
    }
    Q_EMIT geaendert();
}

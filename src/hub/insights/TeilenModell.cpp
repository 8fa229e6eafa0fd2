#include "hub/insights/TeilenModell.h"

#include "core/Statistik.h"
#include "hub/insights/Einblicke.h"
#include "service/Installation.h"

#include <utility>

using namespace Qt::StringLiterals;

TeilenModell::TeilenModell(QObject* parent)
    : TeilenModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

TeilenModell::TeilenModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                           QObject* parent)
    : QObject(parent)
    , m_bezug(this, {.neu = [this] { m_rechnung.anfordern(); }}, std::move(zeitgeber), std::move(jetzt),
              std::move(zone))
    , m_rechnung(
          [this] {
              return [history = m_bezug.history(), jetzt = m_bezug.jetzt(), zone = m_bezug.zone()] {
                  return rechnen(history, jetzt, zone);
              };
          },
          [this](Zahlen zahlen) { uebernehmen(std::move(zahlen)); })
    , m_host(Installation::laden().dienstBasis.host())
{
    m_rechnung.anfordern();
}

TeilenModell::~TeilenModell() = default;

void TeilenModell::setStore(DataStore* store)
{
    if (store == m_bezug.store())
        return;
    m_rechnung.alsNaechstesSofort();
    m_bezug.setzeStore(store);
    Q_EMIT storeChanged();
}

void TeilenModell::setAktiv(bool aktiv)
{
    if (aktiv == m_bezug.aktiv())
        return;
    m_bezug.setAktiv(aktiv);
    Q_EMIT aktivChanged();
}

void TeilenModell::classBegin()
{
    m_bezug.aufbauen();
}

void TeilenModell::componentComplete()
{
    m_bezug.aufgebaut();
}

void TeilenModell::uebernehmen(Zahlen zahlen)
{
    m_zahlen = std::move(zahlen);
    Q_EMIT geaendert();
}

QString TeilenModell::tageText() const
{
    return Einblicke::tageText(m_zahlen.serie);
}

qint64 TeilenModell::seiten() const
{
    return Einblicke::seiten(m_zahlen.woerter);
}

QString TeilenModell::seitenText() const
{
    return Einblicke::seitenText(m_zahlen.woerter);
}

double TeilenModell::anteil() const
{
    return Einblicke::tachoAnteil(m_zahlen.wpm);
}

qint64 TeilenModell::rang() const
{
    return Einblicke::rang(m_zahlen.wpm);
}

TeilenModell::Zahlen TeilenModell::rechnen(const QList<HistoryItem>& history, const QDateTime& jetzt,
                                           const QTimeZone& zone)
{
    Zahlen z;
    z.serie = Statistik::streakDays(history, jetzt, zone);
    z.woerter = Statistik::wordsTotal(history);
    z.wpm = Statistik::wordsPerMinute(history);
    z.gespart = Statistik::gesparteMinuten(z.woerter, Statistik::aufnahmedauer(history));

    for (const bool tag : Einblicke::streakRaster(Einblicke::tage(history, zone), Statistik::tagIn(jetzt, zone)))
        z.tage.append(tag);

    for (const Einblicke::KategorieZeile& k : Einblicke::kategorien(history).first(4)) {
        z.orte.append(QVariantMap{{u"icon"_s, k.icon},
                                  {u"name"_s, k.name},
                                  {u"anteil"_s, k.anteil},
                                  {u"anzahl"_s, k.anzahl},
                                  {u"text"_s, Einblicke::kategorieText(k)}});
    }
    return z;
}

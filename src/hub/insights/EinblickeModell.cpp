#include "hub/insights/EinblickeModell.h"

#include "core/Statistik.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

EinblickeModell::EinblickeModell(QObject* parent)
    : EinblickeModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

EinblickeModell::EinblickeModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                                 QObject* parent)
    : QObject(parent)
    , m_bezug(this, {.neu = [this] { m_rechnung.anfordern(); }}, std::move(zeitgeber), std::move(jetzt),
              std::move(zone))
    , m_rechnung(
          [this] {
              // The copy of the history shares the store's entries; it costs the store a copy of its
              // list only when the store changes it while the computation still reads it.
              return [history = m_bezug.history(), jetzt = m_bezug.jetzt(), zone = m_bezug.zone(),
                      woerterbuch = m_bezug.store() ? qint64(m_bezug.store()->dictionary().size()) : 0] {
                  return rechnen(history, jetzt, zone, woerterbuch);
              };
          },
          [this](Zahlen zahlen) { uebernehmen(std::move(zahlen)); })
{
    m_rechnung.anfordern();
}

EinblickeModell::~EinblickeModell() = default;

void EinblickeModell::setStore(DataStore* store)
{
    if (store == m_bezug.store())
        return;
    m_rechnung.alsNaechstesSofort();
    m_bezug.setzeStore(store, {&DataStore::dictionaryChanged});
    Q_EMIT storeChanged();
}

void EinblickeModell::setAktiv(bool aktiv)
{
    if (aktiv == m_bezug.aktiv())
        return;
    m_bezug.setAktiv(aktiv);
    Q_EMIT aktivChanged();
}

void EinblickeModell::classBegin()
{
    m_bezug.aufbauen();
}

void EinblickeModell::componentComplete()
{
    m_bezug.aufgebaut();
}

void EinblickeModell::uebernehmen(Zahlen zahlen)
{
    m_zahlen = std::move(zahlen);
    ++m_stand;
    Q_EMIT geaendert();
}

EinblickeModell::Zahlen EinblickeModell::rechnen(const QList<HistoryItem>& history, const QDateTime& jetzt,
                                                 const QTimeZone& zone, qint64 woerterbuch)
{
    Zahlen z;
    z.heute = Statistik::tagIn(jetzt, zone);

    const Einblicke::Woche woche = Einblicke::woche(history, jetzt, zone);
    z.montag = Statistik::tagIn(woche.start, zone);
    z.wochensatz = Einblicke::wochenSatz(woche, u"#8A7BF0"_s);
    z.aenderung = woche.aenderung ? QVariant(QVariantMap{{u"text"_s, Einblicke::aenderungsText(*woche.aenderung)},
                                                         {u"minus"_s, *woche.aenderung < 0}})
                                  : QVariant();

    z.jeTag = Einblicke::woerterJeTag(history, zone);
    for (const Einblicke::Saeule& s : Einblicke::wochenSaeulen(z.jeTag, z.montag, z.heute)) {
        z.saeulen.append(QVariantMap{{u"hoehe"_s, s.hoehe},
                                     {u"zukunft"_s, s.zukunft},
                                     {u"heute"_s, s.heute},
                                     {u"tipp"_s, s.tipp},
                                     {u"kuerzel"_s, s.kuerzel}});
    }
    z.rhythmus = Einblicke::rhythmusZeile(z.jeTag, Statistik::streakDays(history, jetzt, zone),
                                          Einblicke::laengsteSerie(history, zone));

    const qint64 woerterGesamt = Statistik::wordsTotal(history);
    for (const Einblicke::AppZeile& a : Einblicke::wohin(history, woerterGesamt))
        z.wohin.append(QVariantMap{{u"name"_s, a.name}, {u"prozent"_s, a.prozent}, {u"anteil"_s, a.anteil}});

    for (const Einblicke::Kennzahl& k :
         Einblicke::kennzahlen(history, Statistik::wordsPerMinute(history), woerterbuch, zone))
        z.kennzahlen.append(QVariantMap{{u"symbol"_s, k.symbol}, {u"titel"_s, k.titel}, {u"wert"_s, k.wert}});

    for (const Einblicke::Chip& c : Einblicke::chips(Einblicke::lieblingswoerter(history))) {
        z.woerter.append(QVariantMap{{u"wort"_s, c.wort},
                                     {u"groesse"_s, c.groesse},
                                     {u"fett"_s, c.fett},
                                     {u"deckkraft"_s, c.deckkraft},
                                     {u"tipp"_s, c.tipp}});
    }

    const QList<qint64> jeStunde = Einblicke::stunden(history, zone);
    const qint64 skala = *std::max_element(jeStunde.cbegin(), jeStunde.cend());
    for (int h = 0; h < 24; ++h) {
        z.stunden.append(QVariantMap{{u"hoehe"_s, Einblicke::stundenHoehe(jeStunde[h], skala)},
                                     {u"aktiv"_s, jeStunde[h] > 0},
                                     {u"beschriftung"_s, h % 6 == 0 ? QString::number(h) : u" "_s}});
    }
    return z;
}

QVariantList EinblickeModell::raster(qreal breite) const
{
    QVariantList zellen;
    for (const Einblicke::Zelle& z :
         Einblicke::raster(m_zahlen.jeTag, m_zahlen.montag, m_zahlen.heute, Einblicke::rasterSpalten(breite))) {
        zellen.append(QVariantMap{{u"schatten"_s, z.schatten},
                                  {u"heute"_s, z.heute},
                                  {u"zukunft"_s, z.zukunft},
                                  {u"tipp"_s, z.tipp}});
    }
    return zellen;
}

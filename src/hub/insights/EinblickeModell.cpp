#include "hub/insights/EinblickeModell.h"

#include "core/Statistik.h"

using namespace Qt::StringLiterals;

EinblickeModell::EinblickeModell(QObject* parent)
    : EinblickeModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

EinblickeModell::EinblickeModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt,
                                 QTimeZone zone, QObject* parent)
    : QObject(parent)
    , m_bezug(this, {.neu = [this] { veroeffentlichen(); }}, std::move(zeitgeber), std::move(jetzt), std::move(zone))
{
    veroeffentlichen();
}

EinblickeModell::~EinblickeModell() = default;

void EinblickeModell::setStore(DataStore* store)
{
    if (m_bezug.setzeStore(store, {&DataStore::dictionaryChanged}))
        Q_EMIT storeChanged();
}

void EinblickeModell::veroeffentlichen()
{
    const QList<HistoryItem>& history = m_bezug.history();
    const QDateTime jetzt = m_bezug.jetzt();
    const QTimeZone& zone = m_bezug.zone();
    m_heute = jetzt.toTimeZone(zone).date();

    const Einblicke::Woche woche = Einblicke::woche(history, jetzt, zone);
    m_montag = woche.start.toTimeZone(zone).date();
    m_wochensatz = Einblicke::wochenSatz(woche, u"#8A7BF0"_s);
    m_aenderung = woche.aenderung ? QVariant(QVariantMap{{u"text"_s, Einblicke::aenderungsText(*woche.aenderung)},
                                                         {u"minus"_s, *woche.aenderung < 0}})
                                  : QVariant();

    m_jeTag = Einblicke::woerterJeTag(history, zone);
    m_saeulen.clear();
    for (const Einblicke::Saeule& s : Einblicke::wochenSaeulen(m_jeTag, m_montag, m_heute)) {
        m_saeulen.append(QVariantMap{{u"hoehe"_s, s.hoehe},
                                     {u"zukunft"_s, s.zukunft},
                                     {u"heute"_s, s.heute},
                                     {u"tipp"_s, s.tipp},
                                     {u"kuerzel"_s, s.kuerzel}});
    }
    m_rhythmus = Einblicke::rhythmusZeile(m_jeTag, Statistik::streakDays(history, jetzt, zone),
                                          Einblicke::laengsteSerie(history, zone));

    const qint64 woerterGesamt = Statistik::wordsTotal(history);
    m_wohin.clear();
    for (const Einblicke::AppZeile& z : Einblicke::wohin(history, woerterGesamt))
        m_wohin.append(QVariantMap{{u"name"_s, z.name}, {u"prozent"_s, z.prozent}, {u"anteil"_s, z.anteil}});

    m_kennzahlen.clear();
    const qint64 woerterbuch = m_bezug.store() ? m_bezug.store()->dictionary().size() : 0;
    for (const Einblicke::Kennzahl& k :
         Einblicke::kennzahlen(history, Statistik::wordsPerMinute(history), woerterbuch, zone))
        m_kennzahlen.append(QVariantMap{{u"symbol"_s, k.symbol}, {u"titel"_s, k.titel}, {u"wert"_s, k.wert}});

    m_woerter.clear();
    for (const Einblicke::Chip& c : Einblicke::chips(Einblicke::lieblingswoerter(history))) {
        m_woerter.append(QVariantMap{{u"wort"_s, c.wort},
                                     {u"groesse"_s, c.groesse},
                                     {u"fett"_s, c.fett},
                                     {u"deckkraft"_s, c.deckkraft},
                                     {u"tipp"_s, c.tipp}});
    }

    m_stunden.clear();
    const QList<qint64> jeStunde = Einblicke::stunden(history, zone);
    const qint64 skala = *std::max_element(jeStunde.cbegin(), jeStunde.cend());
    for (int h = 0; h < 24; ++h) {
        m_stunden.append(QVariantMap{{u"hoehe"_s, Einblicke::stundenHoehe(jeStunde[h], skala)},
                                     {u"aktiv"_s, jeStunde[h] > 0},
                                     {u"beschriftung"_s, h % 6 == 0 ? QString::number(h) : u" "_s}});
    }
    ++m_stand;
    Q_EMIT geaendert();
}

QVariantList EinblickeModell::raster(qreal breite) const
{
    QVariantList zellen;
    for (const Einblicke::Zelle& z : Einblicke::raster(m_jeTag, m_montag, m_heute, Einblicke::rasterSpalten(breite))) {
        zellen.append(QVariantMap{{u"schatten"_s, z.schatten},
                                  {u"heute"_s, z.heute},
                                  {u"zukunft"_s, z.zukunft},
                                  {u"tipp"_s, z.tipp}});
    }
    return zellen;
}

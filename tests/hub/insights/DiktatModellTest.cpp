// The history page's rules: its three figures, its day headers, its rows, and the model over the
// real store: a new entry is one row put in its place and an edit one row changed (the list keeps
// its other rows), always showing what a model built anew over the store shows; "Heute" turns into
// "Gestern" at midnight, also on a day with a clock change, and with a new entry that comes first.
#include "hub/insights/DiktatModell.h"

#include "core/DataStore.h"
#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "hub/HubKopf.h"
#include "hub/insights/TeilenModell.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QSignalSpy>

#include <random>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TEST(DiktatModellTest, TheThreeFigures)
{
    using K = DiktatModell::Kachel;
    const struct {
        qint64 wpm;
        qint64 woerter;
        std::chrono::milliseconds dauer;
        qint64 folge;
        QList<K> kacheln;
    } faelle[] = {
        {0, 0, 0s, 0,
         {{u"0"_s, u"WÖRTER PRO MINUTE"_s, u"leg einfach los"_s},
          {u"0 min"_s, u"GESPARTE ZEIT"_s, u"im Vergleich zum Tippen"_s},
          {u"0"_s, u"WÖRTER DIKTIERT"_s, u"insgesamt"_s}}},
        {40, 400, 300s, 1,
         {{u"40"_s, u"WÖRTER PRO MINUTE"_s, u"leg einfach los"_s},
          {u"5 min"_s, u"GESPARTE ZEIT"_s, u"im Vergleich zum Tippen"_s},
          {u"400"_s, u"WÖRTER DIKTIERT"_s, u"insgesamt"_s}}},
        {41, 100, 300s, 2,
         {{u"41"_s, u"WÖRTER PRO MINUTE"_s, u"1.0× schneller als Tippen"_s},
          {u"0 min"_s, u"GESPARTE ZEIT"_s, u"im Vergleich zum Tippen"_s},
          {u"100"_s, u"WÖRTER DIKTIERT"_s, u"2 Tage in Folge"_s}}},
        {1640, 41, 1500ms, 12,
         {{u"1640"_s, u"WÖRTER PRO MINUTE"_s, u"41.0× schneller als Tippen"_s},
          {u"1 min"_s, u"GESPARTE ZEIT"_s, u"im Vergleich zum Tippen"_s},
          {u"41"_s, u"WÖRTER DIKTIERT"_s, u"12 Tage in Folge"_s}}},
        {80, 12345, 60s, 0,
         {{u"80"_s, u"WÖRTER PRO MINUTE"_s, u"2.0× schneller als Tippen"_s},
          {u"307 min"_s, u"GESPARTE ZEIT"_s, u"im Vergleich zum Tippen"_s},
          {u"12345"_s, u"WÖRTER DIKTIERT"_s, u"insgesamt"_s}}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DiktatModell::kachelnFuer(f.wpm, f.woerter, f.dauer, f.folge), f.kacheln) << f.wpm;
}

TEST(DiktatModellTest, DayHeaders)
{
    const QDate heute(2026, 12, 16);
    const struct {
        QDate tag;
        QString kopf;
    } faelle[] = {
        {heute, u"Heute, 16. DEZEMBER"_s},
        {heute.addDays(-1), u"Gestern, 15. DEZEMBER"_s},
        {heute.addDays(-2), u"14. DEZEMBER"_s},
        {QDate(2026, 3, 3), u"3. MÄRZ"_s},
        {QDate(2026, 1, 1), u"1. JANUAR"_s},
        {QDate(2025, 12, 16), u"16. DEZEMBER"_s}, // a year ago is no "Heute"
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DiktatModell::tagKopf(f.tag, heute), f.kopf) << f.tag.toString().toStdString();
    // Across the turn of the year.
    EXPECT_EQ(DiktatModell::tagKopf(QDate(2026, 12, 31), QDate(2027, 1, 1)), u"Gestern, 31. DEZEMBER"_s);
}

TEST(DiktatModellTest, RowTexts)
{
    EXPECT_EQ(DiktatModell::zeilenText(u"Erste Zeile\nzweite\n\ndritte"_s), u"Erste Zeile zweite  dritte"_s);
    EXPECT_EQ(DiktatModell::zeilenText(u"<b>nicht fett</b>"_s), u"<b>nicht fett</b>"_s);
    EXPECT_EQ(DiktatModell::anwendung(QString()), u"Unbekannt"_s);
    EXPECT_EQ(DiktatModell::anwendung(u"Firefox"_s), u"Firefox"_s);

    const QTimeZone berlin("Europe/Berlin");
    const QDateTime nachmittag(QDate(2026, 12, 16), QTime(14, 5, 59), berlin);
    // German hour and minute, no seconds, whatever the locale of the program (and so of the system).
    const QLocale vorher;
    for (const QLocale& gebiet : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(gebiet);
        EXPECT_EQ(DiktatModell::uhrzeit(nachmittag, berlin), u"14:05"_s) << gebiet.name().toStdString();
    }
    QLocale::setDefault(vorher);
    // The time is the zone's: 13:05 UTC is 14:05 in Berlin.
    EXPECT_EQ(DiktatModell::uhrzeit(nachmittag.toUTC(), berlin), u"14:05"_s);
}

namespace {

HistoryItem diktatAm(const QDateTime& wann, const QString& text, const QString& app = {})
{
    HistoryItem item;
    item.date = wann.toUTC();
    item.cleaned = text;
    item.raw = text;
    item.appName = app;
    item.seconds = 3;
    return item;
}

/// The day headers over the rows, in order, each once.
QStringList koepfe(const DiktatModell& modell)
{
    QStringList k;
    for (int i = 0; i < modell.rowCount(); ++i) {
        const QString kopf = modell.data(modell.index(i), DiktatModell::TagRolle).toString();
        if (k.isEmpty() || k.back() != kopf)
            k << kopf;
    }
    return k;
}

QVariantMap zeile(const DiktatModell& modell, int i)
{
    return modell.data(modell.index(i), DiktatModell::EintragRolle).toMap();
}

/// Everything the page shows of the model: the tiles, then each row's header and texts in order.
QVariantList alles(const DiktatModell& modell)
{
    QVariantList liste{modell.kacheln()};
    for (int i = 0; i < modell.rowCount(); ++i)
        liste << modell.data(modell.index(i), DiktatModell::TagRolle) << zeile(modell, i);
    return liste;
}

} // namespace

TEST(DiktatModellTest, TheModelGroupsTheStoresHistoryAndFollowsIt)
{
    const TempHome home;
    DataStore store;
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime jetzt(QDate(2026, 12, 16), QTime(9, 30), berlin);
    auto uhr = std::make_shared<TestZeitgeber>();
    DiktatModell modell(uhr, [&] { return jetzt; }, berlin);
    modell.setStore(&store);
    EXPECT_TRUE(modell.leer());
    EXPECT_EQ(modell.rowCount(), 0);

    store.setHistory({
        diktatAm(jetzt.addSecs(-60), u"Neuestes\nzweizeilig"_s, u"Kate"_s),
        diktatAm(QDateTime(QDate(2026, 12, 16), QTime(0, 10), berlin), u"Kurz nach Mitternacht"_s),
        diktatAm(QDateTime(QDate(2026, 12, 15), QTime(23, 50), berlin), u"Kurz vor Mitternacht"_s),
        diktatAm(QDateTime(QDate(2026, 11, 2), QTime(8, 0), berlin), u"Alt"_s, u"Thunderbird"_s),
    });
    EXPECT_FALSE(modell.leer());
    EXPECT_EQ(koepfe(modell),
              (QStringList{u"Heute, 16. DEZEMBER"_s, u"Gestern, 15. DEZEMBER"_s, u"2. NOVEMBER"_s}));
    ASSERT_EQ(modell.rowCount(), 4);
    const QVariantMap erste = zeile(modell, 0);
    EXPECT_EQ(erste.value(u"text"_s).toString(), u"Neuestes zweizeilig"_s);
    EXPECT_EQ(erste.value(u"app"_s).toString(), u"Kate"_s);
    EXPECT_EQ(erste.value(u"id"_s).toString(), store.history().front().id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(zeile(modell, 1).value(u"app"_s).toString(), u"Unbekannt"_s);
    EXPECT_EQ(modell.data(modell.index(1), DiktatModell::TagRolle).toString(), u"Heute, 16. DEZEMBER"_s);
    EXPECT_EQ(zeile(modell, 2).value(u"text"_s).toString(), u"Kurz vor Mitternacht"_s);
    EXPECT_EQ(zeile(modell, 3).value(u"zeit"_s).toString(), DiktatModell::uhrzeit(store.history().at(3).date, berlin));
    EXPECT_EQ(modell.kacheln().at(2).toMap().value(u"wert"_s).toString(), u"8"_s);
    // Today and yesterday: a streak of two.
    EXPECT_EQ(modell.kacheln().at(2).toMap().value(u"unter"_s).toString(), u"2 Tage in Folge"_s);

    store.setHistory({});
    EXPECT_TRUE(modell.leer());
}

TEST(DiktatModellTest, AtMidnightTodayBecomesYesterdayAlsoOnTheDayTheClocksGoForward)
{
    const TempHome home;
    DataStore store;
    const QTimeZone berlin("Europe/Berlin");
    // 29 March 2026 has 23 hours in Berlin.
    const QDateTime start(QDate(2026, 3, 28), QTime(23, 59), berlin);
    auto uhr = std::make_shared<TestZeitgeber>();
    DiktatModell modell(uhr, [&] { return start.addMSecs(uhr->jetzt().count()); }, berlin);
    modell.setStore(&store);
    store.setHistory({diktatAm(QDateTime(QDate(2026, 3, 28), QTime(10, 0), berlin), u"Samstag"_s)});
    EXPECT_EQ(koepfe(modell), QStringList{u"Heute, 28. MÄRZ"_s});

    uhr->vorspulen(std::chrono::seconds(59));
    EXPECT_EQ(koepfe(modell), QStringList{u"Heute, 28. MÄRZ"_s});
    uhr->vorspulen(std::chrono::seconds(2));
    EXPECT_EQ(koepfe(modell), QStringList{u"Gestern, 28. MÄRZ"_s});

    // The next midnight comes 23 hours later.
    uhr->vorspulen(std::chrono::hours(22) + std::chrono::minutes(59));
    EXPECT_EQ(koepfe(modell), QStringList{u"Gestern, 28. MÄRZ"_s});
    uhr->vorspulen(std::chrono::minutes(2));
    EXPECT_EQ(koepfe(modell), QStringList{u"28. MÄRZ"_s});
}

TEST(DiktatModellTest, ANewEntryIsOneRowInItsPlaceAndAnEditOneRowChanged)
{
    const TempHome home;
    DataStore store;
    const QTimeZone berlin("Europe/Berlin");
    QDateTime jetzt(QDate(2026, 12, 16), QTime(9, 30), berlin);
    auto uhr = std::make_shared<TestZeitgeber>();
    const auto uhrzeit = [&] { return jetzt; };
    DiktatModell modell(uhr, uhrzeit, berlin);
    modell.setStore(&store);
    store.setHistory({
        diktatAm(jetzt.addSecs(-60), u"Vor einer Minute"_s, u"Kate"_s),
        diktatAm(jetzt.addSecs(-3600), u"Vor einer Stunde"_s),
        diktatAm(QDateTime(QDate(2026, 12, 15), QTime(23, 50), berlin), u"Gestern spät"_s),
        diktatAm(QDateTime(QDate(2026, 11, 2), QTime(8, 0), berlin), u"Alt"_s),
    });
    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    QSignalSpy eingefuegt(&modell, &QAbstractItemModel::rowsInserted);
    const auto wieNeuGebaut = [&] {
        DiktatModell frisch(uhr, uhrzeit, berlin);
        frisch.setStore(&store);
        return alles(frisch);
    };

    // Each entry comes as a dictation does, through the store's queue; the list grows from 4 rows.
    const struct {
        const char* was;
        QDateTime datum;
        int zeile;
    } faelle[] = {
        {"the newest: the first row, under today's header", jetzt, 0},
        {"stamped as the newest: before it, as it came later", jetzt, 0},
        {"an older date (a file transcribed later): among its day", jetzt.addSecs(-1800), 3},
        {"yesterday's newest: the header moves to it", QDateTime(QDate(2026, 12, 15), QTime(23, 55), berlin), 5},
        {"older than all: the last row, under a header of its own", QDateTime(QDate(2026, 10, 1), QTime(7, 0), berlin),
         8},
    };
    for (const auto& fall : faelle) {
        eingefuegt.clear();
        const HistoryItem neu = diktatAm(fall.datum, QString::fromUtf8(fall.was));
        store.addHistory(neu);
        ASSERT_TRUE(eingefuegt.wait(60000)) << fall.was;
        ASSERT_EQ(eingefuegt.size(), 1) << fall.was;
        EXPECT_EQ(eingefuegt.at(0).at(1).toInt(), fall.zeile) << fall.was;
        EXPECT_EQ(eingefuegt.at(0).at(2).toInt(), fall.zeile) << fall.was;
        EXPECT_EQ(zeile(modell, fall.zeile).value(u"id"_s).toString(), neu.id.toString(QUuid::WithoutBraces))
            << fall.was;
        EXPECT_EQ(alles(modell), wieNeuGebaut()) << fall.was;
    }
    EXPECT_EQ(koepfe(modell),
              (QStringList{u"Heute, 16. DEZEMBER"_s, u"Gestern, 15. DEZEMBER"_s, u"2. NOVEMBER"_s, u"1. OKTOBER"_s}));
    EXPECT_EQ(modell.kacheln().at(2).toMap().value(u"wert"_s).toString(),
              QString::number(Statistik::wordsTotal(store.history())));
    EXPECT_EQ(zurueckgesetzt.size(), 0);

    // An edited text: that row changes, and the words with it.
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    const HistoryItem gestern = store.history().at(1); // yesterday 23:55, the sixth row
    ASSERT_EQ(zeile(modell, 5).value(u"id"_s).toString(), gestern.id.toString(QUuid::WithoutBraces));
    store.updateCleaned(gestern.id, u"Nun\nzweizeilig und länger"_s);
    ASSERT_EQ(geaendert.size(), 1);
    EXPECT_EQ(geaendert.at(0).at(0).toModelIndex().row(), 5);
    EXPECT_EQ(geaendert.at(0).at(1).toModelIndex().row(), 5);
    EXPECT_EQ(zeile(modell, 5).value(u"text"_s).toString(), u"Nun zweizeilig und länger"_s);
    EXPECT_EQ(alles(modell), wieNeuGebaut());
    EXPECT_EQ(zurueckgesetzt.size(), 0);

    // The day turned, but the midnight turn has not come yet: a new entry brings every header up to date.
    jetzt = QDateTime(QDate(2026, 12, 17), QTime(0, 0, 20), berlin);
    store.addHistory(diktatAm(jetzt, u"Gleich nach Mitternacht"_s));
    ASSERT_TRUE(zurueckgesetzt.wait(60000));
    EXPECT_EQ(koepfe(modell).mid(0, 3),
              (QStringList{u"Heute, 17. DEZEMBER"_s, u"Gestern, 16. DEZEMBER"_s, u"15. DEZEMBER"_s}));
    EXPECT_EQ(alles(modell), wieNeuGebaut());
}

namespace {

/// A model over a real store in a test home, on 18 December 2026, 9:30 in Berlin.
class DiktatModellAmStore : public ::testing::Test
{
protected:
    DiktatModellAmStore() { modell.setStore(&store); }

    const TempHome home;
    DataStore store;
    const QTimeZone berlin{"Europe/Berlin"};
    const QDateTime jetzt{QDate(2026, 12, 18), QTime(9, 30), berlin};
    const std::shared_ptr<TestZeitgeber> uhr = std::make_shared<TestZeitgeber>();
    DiktatModell modell{uhr, [this] { return jetzt; }, berlin};
};

} // namespace

// One speed and one saved time on every page. The history page's tiles and the header's tempo
// line follow the store dictation by dictation with running sums; the store's own figure, the
// insights page and the share cards add the whole history up at once. Seconds added up in another
// order may differ in the last bit, and a figure that is a whole number would then be truncated a
// unit below it: each history, as it grows one dictation at a time, shows the same figures
// everywhere. First two histories whose seconds add up to exactly one minute, then random ones.
TEST_F(DiktatModellAmStore, EveryPageShowsTheSameSpeedAndSavedTime)
{
    UserDefaults defaults{UserDefaults::standardPath()};
    HubKopf kopf{&defaults};
    kopf.setUhr([&] { return jetzt; }, berlin);
    kopf.setStore(&store);

    const auto tempoZeile = [&]() -> QString {
        for (const QVariant& meldung : kopf.meldungen()) {
            if (meldung.toMap().value(u"symbol"_s) == u"bolt"_s)
                return meldung.toMap().value(u"text"_s).toString();
        }
        return {};
    };
    // Adds the entries, oldest first, as dictations come; after each the figures agree.
    const auto diktiere = [&](const QList<std::pair<double, int>>& aufnahmen) {
        store.setHistory({});
        for (const auto& [sekunden, woerter] : aufnahmen) {
            HistoryItem item = diktatAm(jetzt.addSecs(-60), u"wort "_s.repeated(woerter));
            item.seconds = sekunden;
            store.addHistory(item);
            QCoreApplication::processEvents(); // the store puts it first on a later turn of the loop
            if (store.history().isEmpty() || store.history().front().id != item.id) {
                ADD_FAILURE() << "the entry did not come in";
                return false;
            }
            const qint64 tempo = store.wordsPerMinute();
            const TeilenModell::Zahlen karten = TeilenModell::rechnen(store.history(), jetzt, berlin);
            const QVariantList kacheln = modell.kacheln();
            const bool gleich = kacheln.at(0).toMap().value(u"wert"_s) == QString::number(tempo) && karten.wpm == tempo
                                && kacheln.at(1).toMap().value(u"wert"_s) == QString::number(karten.gespart) + u" min"_s
                                && (tempo > 80) == tempoZeile().contains(u"Tempo: "_s + QString::number(tempo));
            EXPECT_TRUE(gleich) << "after " << store.history().size() << " entries: the store " << tempo
                                << ", the cards " << karten.wpm << " and " << karten.gespart << " min, the tiles "
                                << kacheln.at(0).toMap().value(u"wert"_s).toString().toStdString() << " and "
                                << kacheln.at(1).toMap().value(u"wert"_s).toString().toStdString() << ", the header \""
                                << tempoZeile().toStdString() << '"';
            if (!gleich)
                return false;
        }
        return true;
    };

    // 80 words in 60 s: 80 a minute, 1 minute saved (typing them takes 2); 81 words: the header's
    // tempo line, with 81.
    ASSERT_TRUE(diktiere({{10.505, 30}, {33.195, 30}, {16.3, 20}}));
    EXPECT_EQ(store.wordsPerMinute(), 80);
    EXPECT_EQ(modell.kacheln().at(1).toMap().value(u"wert"_s), u"1 min"_s);
    ASSERT_TRUE(diktiere({{10.553, 30}, {35.868, 30}, {13.579, 21}}));
    EXPECT_EQ(store.wordsPerMinute(), 81);
    EXPECT_EQ(tempoZeile(), u"Dein Tempo: 81 Wörter pro Minute — schneller als jede Tastatur."_s);

    // Random histories, on the edge where the last bit decides: recordings of 0.4 s to 2 min, to the
    // millisecond or to the sample at 16 kHz, the last one making the history whole minutes long,
    // and as many words as a whole number a minute gives.
    std::mt19937 zufall(20261218);
    std::uniform_int_distribution<int> anzahl(2, 25);
    std::uniform_int_distribution<qint64> laenge(400, 120'000);
    std::uniform_int_distribution<int> tempo(30, 200);
    for (int n = 0; n < 400; ++n) {
        // In steps of the grid: milliseconds, or samples at 16 kHz.
        const qint64 proSekunde = n % 2 ? 1000 : 16000;
        QList<qint64> schritte;
        qint64 summe = 0;
        for (int i = anzahl(zufall); i > 1; --i) {
            schritte.append(laenge(zufall) * proSekunde / 1000 + (proSekunde == 1000 ? 0 : i % 16));
            summe += schritte.back();
        }
        const qint64 minute = 60 * proSekunde;
        const qint64 minuten = (summe + proSekunde / 2) / minute + 1;
        schritte.append(minuten * minute - summe);
        // Words spread over the entries at random, adding up to a whole number a minute.
        const qint64 woerter = tempo(zufall) * minuten;
        QList<std::pair<double, int>> aufnahmen;
        qint64 verteilt = 0;
        for (qsizetype i = 0; i < schritte.size(); ++i) {
            const qint64 teil = i + 1 == schritte.size()
                                    ? woerter - verteilt
                                    : std::uniform_int_distribution<qint64>(0, (woerter - verteilt) / 2)(zufall);
            verteilt += teil;
            aufnahmen.append({double(schritte.at(i)) / double(proSekunde), int(teil)});
        }
        ASSERT_TRUE(diktiere(aufnahmen)) << "history " << n;
    }
}

// Two entries of the same id and date (a file edited by hand, an older build's double write): the
// store changes the first one, and so does the page, the row of that one.
TEST_F(DiktatModellAmStore, AnEditChangesTheRowOfTheEntryTheStoreChanged)
{
    HistoryItem erstes = diktatAm(jetzt.addSecs(-60), u"Erste Fassung"_s);
    HistoryItem zweites = erstes;
    zweites.cleaned = u"Zweite Fassung"_s;
    store.setHistory({diktatAm(jetzt, u"Neuer"_s), erstes, zweites, diktatAm(jetzt.addSecs(-3600), u"Älter"_s)});

    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);
    store.updateCleaned(erstes.id, u"Bearbeitet"_s);
    ASSERT_EQ(store.history().at(1).cleaned, u"Bearbeitet"_s);
    ASSERT_EQ(geaendert.size(), 1);
    EXPECT_EQ(geaendert.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(zeile(modell, 1).value(u"text"_s).toString(), u"Bearbeitet"_s);
    EXPECT_EQ(zeile(modell, 2).value(u"text"_s).toString(), u"Zweite Fassung"_s);
    DiktatModell frisch(uhr, [&] { return jetzt; }, berlin);
    frisch.setStore(&store);
    EXPECT_EQ(alles(modell), alles(frisch));
}

// A take that failed names what failed, as its history entry keeps it, and invites a new try only
// where the sheet can make one: with a recording, and not for an agent answer.
TEST_F(DiktatModellAmStore, AFailedTakeNamesItsCauseAndInvitesOnlyATryThatCanBeMade)
{
    const QString ursache = u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s;
    // An entry as the history file holds it: the cause under "error".
    const auto fehlgeschlagen = [&](const QString& grund, bool aufnahme, const QString& mode = u"diktat"_s) {
        HistoryItem item = diktatAm(jetzt.addSecs(-60), QString());
        item.raw.clear();
        item.mode = mode;
        if (aufnahme) {
            item.audioFile = item.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
            TempHome::write(QDir(DataStore::audioDirectory()).filePath(item.audioFile), "RIFF");
        }
        QJsonObject json = item.toJson();
        if (!grund.isEmpty())
            json.insert(u"error"_s, grund);
        return HistoryItem::fromJson(json).value();
    };
    const struct {
        const char* fall;
        HistoryItem item;
        QString text;
    } faelle[] = {
        {"a cause and the recording", fehlgeschlagen(ursache, true),
         u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig — öffnen, um es erneut zu versuchen"_s},
        {"no cause kept (an older entry)", fehlgeschlagen({}, true),
         u"Nicht erkannt — öffnen, um es erneut zu versuchen"_s},
        {"the recording gone", fehlgeschlagen(ursache, false),
         u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig — zu dieser Aufnahme gibt es keine Tondatei mehr"_s},
        {"neither", fehlgeschlagen({}, false), u"Nicht erkannt — zu dieser Aufnahme gibt es keine Tondatei mehr"_s},
        {"an agent answer, never run again", fehlgeschlagen(ursache, true, u"agent"_s), ursache},
    };
    for (const auto& f : faelle) {
        store.setHistory({f.item});
        const QVariantMap z = zeile(modell, 0);
        EXPECT_EQ(z.value(u"text"_s).toString(), f.text) << f.fall;
        EXPECT_TRUE(z.value(u"fehlgeschlagen"_s).toBool()) << f.fall;
    }
}

// The header's notification list, its badge and the account menu's texts.
#include "hub/Kopfzeile.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;
using Kopfzeile::Lage;
using Kopfzeile::Meldung;

namespace Kopfzeile {
inline void PrintTo(const Meldung& meldung, std::ostream* out)
{
    *out << '(' << meldung.symbol.toStdString() << ", " << meldung.text.toStdString() << ')';
}
} // namespace Kopfzeile

namespace {

const Meldung woerterbuchTipp{
    u"book.closed"_s,
    u"Tipp: Trag Namen und Fachbegriffe ins Wörterbuch ein — Velmora schreibt sie dann immer richtig."_s};
const Meldung bausteinTipp{u"scissors"_s,
                           u"Tipp: Was du oft tippst, gehört in die Bausteine — ein Wort genügt dann."_s};
const Meldung ankuendigung{u"sparkles"_s,
                           u"Neu: Mitschreiber für Meetings, Umformer und Notizzettel — schau in die Seitenleiste."_s};
const Meldung aus{u"bell.slash"_s, u"Mitteilungen sind ausgeschaltet."_s};

Meldung meilenstein(const QString& zahl)
{
    return {u"flag.checkered"_s, zahl + u" Wörter diktiert — Meilenstein erreicht!"_s};
}

// Only the usage figures speak: tips and announcement off.
Lage nurZahlen(qint64 woerter, qint64 serie, qint64 tempo)
{
    return Lage{
        .woerter = woerter, .serie = serie, .woerterProMinute = tempo, .vorschlaege = false, .ankuendigungen = false};
}

} // namespace

TEST(Kopfzeile, TheNotificationListFollowsFiguresAndSwitchesInItsOrder)
{
    struct Fall {
        const char* name;
        Lage lage;
        QList<Meldung> meldungen;
    };
    const Meldung serie3{u"flame"_s, u"3 Tage in Folge diktiert — Serie läuft."_s};
    const Meldung tempo81{u"bolt"_s, u"Dein Tempo: 81 Wörter pro Minute — schneller als jede Tastatur."_s};
    const std::vector<Fall> faelle{
        {"new user", Lage{}, {woerterbuchTipp, bausteinTipp, ankuendigung}},
        {"999 words", nurZahlen(999, 0, 0), {aus}},
        {"1000 words", nurZahlen(1000, 0, 0), {meilenstein(u"1.000"_s)}},
        {"24999 words", nurZahlen(24999, 0, 0), {meilenstein(u"10.000"_s)}},
        {"25000 words", nurZahlen(25000, 0, 0), {meilenstein(u"25.000"_s)}},
        {"60000 words", nurZahlen(60000, 0, 0), {meilenstein(u"50.000"_s)}},
        {"streak of 2", nurZahlen(0, 2, 0), {aus}},
        {"streak of 3", nurZahlen(0, 3, 0), {serie3}},
        {"80 per minute", nurZahlen(0, 0, 80), {aus}},
        {"81 per minute", nurZahlen(0, 0, 81), {tempo81}},
        {"everything at once",
         Lage{.woerter = 5000, .serie = 3, .woerterProMinute = 81},
         {meilenstein(u"5.000"_s), serie3, tempo81, woerterbuchTipp, bausteinTipp, ankuendigung}},
        {"figures reached but milestones off",
         Lage{.woerter = 5000, .serie = 3, .woerterProMinute = 81, .meilensteine = false, .ankuendigungen = false},
         {woerterbuchTipp, bausteinTipp}},
        {"only the snippets empty", Lage{.woerterbuchLeer = false, .ankuendigungen = false}, {bausteinTipp}},
        {"all switches off", Lage{.meilensteine = false, .vorschlaege = false, .ankuendigungen = false}, {aus}},
        {"switches on but nothing applies",
         Lage{.woerterbuchLeer = false, .bausteineLeer = false, .ankuendigungen = false},
         {aus}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Kopfzeile::meldungen(fall.lage), fall.meldungen) << fall.name;
}

TEST(Kopfzeile, TheBadgeCountsOnlyEntriesBeyondThoseSeen)
{
    // A new user opens the list: 3 seen.
    Lage lage;
    const qsizetype gesehen = Kopfzeile::meldungen(lage).size();
    ASSERT_EQ(gesehen, 3);
    EXPECT_EQ(Kopfzeile::ungesehen(Kopfzeile::meldungen(lage).size(), gesehen), 0);
    // Filling the dictionary leaves two: no badge.
    lage.woerterbuchLeer = false;
    EXPECT_EQ(Kopfzeile::ungesehen(Kopfzeile::meldungen(lage).size(), gesehen), 0);
    // A milestone brings three again, still no badge: entries are counted, not told apart.
    lage.woerter = 1000;
    EXPECT_EQ(Kopfzeile::ungesehen(Kopfzeile::meldungen(lage).size(), gesehen), 0);
    // A fourth entry shows "1".
    lage.serie = 3;
    EXPECT_EQ(Kopfzeile::ungesehen(Kopfzeile::meldungen(lage).size(), gesehen), 1);
    // Everything switched off is one entry, unseen by someone who never opened the list.
    EXPECT_EQ(
        Kopfzeile::ungesehen(
            Kopfzeile::meldungen(Lage{.meilensteine = false, .vorschlaege = false, .ankuendigungen = false}).size(), 0),
        1);
}

TEST(Kopfzeile, TheSituationComesFromTheStoreAndTheSwitches)
{
    const TempHome home;
    DataStore store;
    UserDefaults defaults(home.configHome() + u"/velmora/velmora.conf"_s);
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime jetzt(QDate(2026, 3, 10), QTime(9, 0), berlin);

    const Lage neu = Kopfzeile::lage(&store, defaults, jetzt, berlin);
    EXPECT_EQ(Kopfzeile::meldungen(neu), (QList<Meldung>{woerterbuchTipp, bausteinTipp, ankuendigung}));

    // Three days in a row up to yesterday evening in Berlin, 1000 words in 10 minutes.
    QList<HistoryItem> verlauf;
    for (const int tage : {1, 2, 3}) {
        HistoryItem item;
        item.date = QDateTime(QDate(2026, 3, 10).addDays(-tage), QTime(23, 30), berlin);
        item.cleaned = u"wort "_s.repeated(tage == 1 ? 500 : 250);
        item.seconds = 200;
        verlauf.append(item);
    }
    store.setHistory(verlauf);
    store.setDictionary({DictEntry{.wrong = u"welmora"_s, .correct = u"Velmora"_s}});
    defaults.setzen(DefaultsKey::mitteilungAnkuendigungen, u"no"_s);
    defaults.setzen(DefaultsKey::mitteilungVorschlaege, u"vielleicht"_s);

    const Lage danach = Kopfzeile::lage(&store, defaults, jetzt, berlin);
    EXPECT_EQ(danach.woerter, 1000);
    EXPECT_EQ(danach.serie, 3);
    EXPECT_EQ(danach.woerterProMinute, 100);
    EXPECT_FALSE(danach.woerterbuchLeer);
    EXPECT_TRUE(danach.bausteineLeer);
    EXPECT_TRUE(danach.meilensteine);
    EXPECT_TRUE(danach.vorschlaege);
    EXPECT_FALSE(danach.ankuendigungen);
    // Two days later the streak has ended.
    EXPECT_EQ(Kopfzeile::lage(&store, defaults, jetzt.addDays(2), berlin).serie, 0);
}

TEST(Kopfzeile, InitialsTitleAndSubtitleOfTheAccountMenu)
{
    struct Fall {
        QString vorname;
        QString nachname;
        QString email;
        QString initialen;
        QString titel;
    };
    const std::vector<Fall> faelle{
        {u" \tanna  "_s, {}, {}, u"A"_s, u" \tanna   "_s},
        {{}, u"müller"_s, {}, u"M"_s, u" müller"_s},
        {u"anna"_s, u"berg"_s, u"x@example.org"_s, u"AB"_s, u"anna berg"_s},
        {{}, {}, u"bea@example.org"_s, u"B"_s, u"Velmora"_s},
        {{}, {}, {}, u"V"_s, u"Velmora"_s},
        // A letter with a combining accent is one character.
        {u"e\u0301mile"_s, {}, {}, u"E\u0301"_s, u"e\u0301mile "_s},
        {u"🇩🇪 Team"_s, {}, {}, u"🇩🇪"_s, u"🇩🇪 Team "_s},
        // Blanks only: the initials fall back, the title shows them.
        {u"   "_s, {}, u"carla@example.org"_s, u"C"_s, u"    "_s},
        // Line breaks are not trimmed.
        {u"\nanna"_s, {}, {}, u"\n"_s, u"\nanna "_s},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Kopfzeile::initialen(fall.vorname, fall.nachname, fall.email), fall.initialen)
            << fall.vorname.toStdString() << '|' << fall.nachname.toStdString();
        EXPECT_EQ(Kopfzeile::titel(fall.vorname, fall.nachname), fall.titel) << fall.vorname.toStdString();
    }
    EXPECT_EQ(Kopfzeile::untertitel(true, u"anna@example.org"_s), u"anna@example.org"_s);
    EXPECT_EQ(Kopfzeile::untertitel(true, {}), QString());
    EXPECT_EQ(Kopfzeile::untertitel(false, u"anna@example.org"_s), u"Nicht angemeldet"_s);
}

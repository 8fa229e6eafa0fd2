// The notes pages' pure rules: the meeting notes' search, day groups, headings and row markers;
// today's meetings strip's display state and its classification of a meeting; the scratch-note
// editor's saving.
#include "notes/HeuteRegeln.h"
#include "notes/MitschreiberRegeln.h"
#include "notes/NotizRegeln.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Notiz listenNotiz(const QString& titel, const QDateTime& datum, const QString& art = u"mitschrift"_s)
{
    Notiz n;
    n.art = art;
    n.titel = titel;
    n.datum = datum;
    return n;
}

QStringList listenTitel(const QList<Notiz>& notizen)
{
    QStringList titel;
    for (const Notiz& n : notizen)
        titel.append(n.titel);
    return titel;
}

const QTimeZone listenBerlin(QByteArrayLiteral("Europe/Berlin"));

QDateTime berlin(int jahr, int monat, int tag, int stunde, int minute)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), listenBerlin);
}

} // namespace

TEST(MitschreiberRegeln, SearchKeepsMeetingNotesWhoseTextHoldsTheTrimmedLowerCasedSearch)
{
    const QDateTime t = berlin(2026, 3, 3, 10, 0);
    Notiz titel = listenNotiz(u"Ärger im Vertrieb"_s, t);
    Notiz mitschrift = listenNotiz(u"Planung"_s, t);
    mitschrift.mitschrift = u"wir reden über den ärger mit dem budget"_s;
    Notiz zusammenfassung = listenNotiz(u"Rückblick"_s, t);
    zusammenfassung.zusammenfassung = u"Budget steht."_s;
    Notiz gedanken = listenNotiz(u"Eins zu eins"_s, t);
    gedanken.gedanken = u"Gehaltsgespräch vorbereiten"_s;
    Notiz zettel = listenNotiz(u"Ärger-Zettel"_s, t, u"zettel"_s);
    zettel.gedanken = u"ärger budget gehalt"_s;
    Notiz andereArt = listenNotiz(u"Ärger als Mitschrift2"_s, t, u"Mitschrift"_s);
    const QList<Notiz> alle{titel, mitschrift, zusammenfassung, gedanken, zettel, andereArt};

    const struct {
        QString frage;
        QStringList erwartet;
    } faelle[] = {
        {u""_s, {u"Ärger im Vertrieb"_s, u"Planung"_s, u"Rückblick"_s, u"Eins zu eins"_s}},
        {u"   "_s, {u"Ärger im Vertrieb"_s, u"Planung"_s, u"Rückblick"_s, u"Eins zu eins"_s}},
        {u"ÄRGER"_s, {u"Ärger im Vertrieb"_s, u"Planung"_s}},
        {u"\t budget \t"_s, {u"Planung"_s, u"Rückblick"_s}},
        // Line feeds are not trimmed: nothing holds "budget\n".
        {u"budget\n"_s, {}},
        // A hit only in the own notes.
        {u"gehalt"_s, {u"Eins zu eins"_s}},
        {u"nirgends"_s, {}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(listenTitel(MitschreiberRegeln::meine(alle, fall.frage)), fall.erwartet) << fall.frage.toStdString();
    }
    EXPECT_EQ(MitschreiberRegeln::suchtext(u" \t ÄRGER \t"_s), u"ärger"_s);
    EXPECT_EQ(MitschreiberRegeln::suchtext(u"\nA\n"_s), u"\na\n"_s);
}

TEST(MitschreiberRegeln, GroupsByDayInTheZoneNewestFirstAcrossMidnightAndClockChanges)
{
    // Spring forward on 29 March 2026 (02:00 → 03:00), back on 25 October 2026 (03:00 → 02:00).
    const QDateTime spaet = berlin(2026, 3, 28, 23, 59);
    const QDateTime frueh = berlin(2026, 3, 29, 0, 1);
    const QDateTime nachDerUmstellung = berlin(2026, 3, 29, 3, 30);
    const QDateTime herbstVorher = QDateTime(QDate(2026, 10, 25), QTime(2, 30), listenBerlin);
    const QDateTime herbstNachher = herbstVorher.addSecs(3600); // the second 02:30, an hour later
    const QDateTime herbstAbend = berlin(2026, 10, 25, 23, 59);
    const QList<Notiz> notizen{
        listenNotiz(u"früh"_s, frueh),
        listenNotiz(u"spät"_s, spaet),
        listenNotiz(u"herbst1"_s, herbstVorher),
        listenNotiz(u"nachUmstellung"_s, nachDerUmstellung),
        listenNotiz(u"herbstAbend"_s, herbstAbend),
        listenNotiz(u"herbst2"_s, herbstNachher),
        // Same instant as "früh": keeps the store order after it.
        listenNotiz(u"frühZwei"_s, frueh.toUTC()),
    };
    const auto tage = MitschreiberRegeln::gruppen(notizen, listenBerlin);
    ASSERT_EQ(tage.size(), 3);
    EXPECT_EQ(tage[0].tag, QDate(2026, 10, 25));
    EXPECT_EQ(listenTitel(tage[0].eintraege), (QStringList{u"herbstAbend"_s, u"herbst2"_s, u"herbst1"_s}));
    EXPECT_EQ(tage[1].tag, QDate(2026, 3, 29));
    EXPECT_EQ(listenTitel(tage[1].eintraege), (QStringList{u"nachUmstellung"_s, u"früh"_s, u"frühZwei"_s}));
    EXPECT_EQ(tage[2].tag, QDate(2026, 3, 28));
    EXPECT_EQ(listenTitel(tage[2].eintraege), (QStringList{u"spät"_s}));

    // In UTC the two March notes fall on the same day.
    const auto utc =
        MitschreiberRegeln::gruppen({listenNotiz(u"a"_s, spaet), listenNotiz(u"b"_s, frueh)}, QTimeZone::utc());
    ASSERT_EQ(utc.size(), 1);
    EXPECT_EQ(listenTitel(utc[0].eintraege), (QStringList{u"b"_s, u"a"_s}));
}

TEST(MitschreiberRegeln, DayNamesMarkersAndTimes)
{
    const QDate heute(2026, 3, 3);
    EXPECT_EQ(MitschreiberRegeln::tagName(heute, heute), u"HEUTE, 3. MÄRZ"_s);
    EXPECT_EQ(MitschreiberRegeln::tagName(QDate(2026, 3, 2), heute), u"GESTERN, 2. MÄRZ"_s);
    EXPECT_EQ(MitschreiberRegeln::tagName(QDate(2026, 2, 28), heute), u"28. FEB."_s);
    EXPECT_EQ(MitschreiberRegeln::tagName(QDate(2025, 12, 31), QDate(2026, 1, 1)), u"GESTERN, 31. DEZ."_s);

    const struct {
        QString mitschrift;
        QString zusammenfassung;
        MitschreiberRegeln::Marke marke;
    } marken[] = {
        {u"Text"_s, u"Kurz"_s, MitschreiberRegeln::Marke::zusammenfassung},
        {u""_s, u"Kurz"_s, MitschreiberRegeln::Marke::zusammenfassung},
        {u"Text"_s, u""_s, MitschreiberRegeln::Marke::erzeugen},
        {u" "_s, u""_s, MitschreiberRegeln::Marke::erzeugen},
        {u""_s, u""_s, MitschreiberRegeln::Marke::keineMitschrift},
    };
    for (const auto& fall : marken) {
        Notiz n;
        n.mitschrift = fall.mitschrift;
        n.zusammenfassung = fall.zusammenfassung;
        EXPECT_EQ(MitschreiberRegeln::marke(n), fall.marke) << fall.mitschrift.toStdString();
    }

    // German whatever the locale of the program (and so of the system): 24 hours, day before month.
    const QDateTime neunUhrFuenf = berlin(2026, 3, 3, 9, 5);
    const QLocale vorher;
    for (const QLocale& gebiet : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(gebiet);
        EXPECT_EQ(MitschreiberRegeln::uhrzeit(neunUhrFuenf, listenBerlin), u"09:05"_s);
        EXPECT_EQ(MitschreiberRegeln::uhrzeit(neunUhrFuenf.addSecs(4 * 3600), listenBerlin), u"13:05"_s);
        EXPECT_EQ(NotizRegeln::zettelDatum(neunUhrFuenf, listenBerlin), u"3. März, 09:05"_s);
        EXPECT_EQ(NotizRegeln::zettelDatum(berlin(2026, 12, 17, 11, 41), listenBerlin), u"17. Dez., 11:41"_s);
    }
    QLocale::setDefault(vorher);
}

TEST(HeuteRegeln, DisplayStateOfEveryCombination)
{
    using A = HeuteRegeln::Anzeige;
    for (const bool an : {false, true}) {
        for (const bool zugriff : {false, true}) {
            for (const bool abgelehnt : {false, true}) {
                for (const bool termine : {false, true}) {
                    const A erwartet = (an && zugriff) ? (termine ? A::liste : A::leer)
                                       : abgelehnt     ? A::abgelehnt
                                                       : A::verbinden;
                    EXPECT_EQ(HeuteRegeln::anzeige(an, zugriff, abgelehnt, termine), erwartet)
                        << an << zugriff << abgelehnt << termine;
                }
            }
        }
    }
    EXPECT_EQ(rawValue(A::abgelehnt), u"abgelehnt"_s);
}

TEST(HeuteRegeln, AMeetingIsRunningFromItsStartUntilItsEnd)
{
    using L = HeuteRegeln::Lage;
    const QDateTime takt = berlin(2026, 3, 3, 10, 0);
    const struct {
        int start;
        int ende; // minutes from the tick
        L lage;
    } faelle[] = {
        {0, 30, L::laeuft},  // starts at the tick
        {-30, 0, L::vorbei}, // ends at the tick
        {1, 30, L::kommend}, {-60, -30, L::vorbei},
        {-5, 25, L::laeuft}, {-10, 60, L::laeuft}, // overlapping the one before: both run
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(HeuteRegeln::lage(takt.addSecs(fall.start * 60), takt.addSecs(fall.ende * 60), takt), fall.lage)
            << fall.start << ".." << fall.ende;
    }
    EXPECT_EQ(HeuteRegeln::zeit(berlin(2026, 3, 3, 9, 5), listenBerlin), u"09:05"_s);
    EXPECT_EQ(HeuteRegeln::zeit(berlin(2026, 3, 3, 21, 40).toUTC(), listenBerlin), u"21:40"_s);
}

// Untitled scratch notes are told apart in the list by their first line; "Ohne Titel" is only the
// placeholder, also in place of the title older versions stored.
TEST(NotizRegeln, AnUntitledScratchNotesRowShowsItsFirstLine)
{
    const struct {
        QString titel;
        QString gedanken;
        NotizRegeln::ZettelZeile zeile;
    } faelle[] = {
        {u"Einkauf"_s, u"Milch"_s, {u"Einkauf"_s, false}},
        {u" "_s, u"Milch"_s, {u" "_s, false}},
        {u""_s, u"Milch, Brot\nund Käse"_s, {u"Milch, Brot"_s, true}},
        {u""_s, u"\n  \n  Anruf bei Lena  \nmorgen"_s, {u"Anruf bei Lena"_s, true}},
        {u"Ohne Titel"_s, u"Milch"_s, {u"Milch"_s, true}},
        {u""_s, u" \n"_s, {u"Ohne Titel"_s, true}},
    };
    for (const auto& fall : faelle) {
        Notiz n = listenNotiz(fall.titel, berlin(2026, 3, 3, 9, 0), u"zettel"_s);
        n.gedanken = fall.gedanken;
        EXPECT_EQ(NotizRegeln::zettelZeile(n), fall.zeile) << fall.gedanken.toStdString();
    }
}

TEST(NotizRegeln, ScratchNoteSavingDropsOnlyANoteWithoutAnyCharacter)
{
    const struct {
        const char* name;
        QString titel;
        QString gedanken;
        bool loeschen;
        QString gespeicherterTitel;
    } faelle[] = {
        {"both empty", u""_s, u""_s, true, u""_s},
        {"title empty, text", u""_s, u"Milch"_s, false, u""_s},
        {"title, text empty", u"Einkauf"_s, u""_s, false, u"Einkauf"_s},
        {"one-space title", u" "_s, u""_s, false, u" "_s},
        {"only a line feed", u""_s, u"\n"_s, false, u""_s},
    };
    for (const auto& fall : faelle) {
        Notiz kopie = listenNotiz(fall.titel, berlin(2026, 3, 3, 9, 0), u"zettel"_s);
        kopie.gedanken = fall.gedanken;
        const Notiz vorher = kopie;
        for (int lauf = 0; lauf < 2; ++lauf) {
            const auto s = NotizRegeln::zettelSichern(kopie);
            EXPECT_EQ(s.loeschen, fall.loeschen) << fall.name << " run " << lauf;
            EXPECT_EQ(s.notiz.titel, fall.gespeicherterTitel) << fall.name;
            EXPECT_EQ(s.notiz.gedanken, fall.gedanken) << fall.name;
            EXPECT_EQ(s.notiz.datum, vorher.datum) << fall.name;
        }
        EXPECT_EQ(kopie, vorher) << fall.name;
    }
}

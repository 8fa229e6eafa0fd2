// The personalisation pages' rules as plain functions: what each sheet stores, how entries and
// snippets are shown, the built-in transformers and key labels, the style and polish tables.
#include "hub/personalisation/BausteinRegeln.h"
#include "hub/personalisation/PoliturTafel.h"
#include "hub/personalisation/StilTafel.h"
#include "hub/personalisation/UmformerRegeln.h"
#include "hub/personalisation/WortRegeln.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<Rule> regelnMitTiteln(const QStringList& titel)
{
    QList<Rule> regeln;
    for (const QString& t : titel)
        regeln.append(Rule{QUuid::createUuid(), t, u"Anweisung "_s + t, true});
    return regeln;
}

QStringList titelVon(const QList<Rule>& regeln)
{
    QStringList titel;
    for (const Rule& r : regeln)
        titel.append(r.title);
    return titel;
}

} // namespace

TEST(WortRegeln, TheFieldsDecideTheKindOfANewEntry)
{
    const struct {
        QString falsch, richtig;
        bool gespeichert;
        QString wrong, correct;
        bool isTypo;
    } faelle[] = {
        {{}, {}, false, {}, {}, false},
        {u"btw"_s, {}, true, u"btw"_s, u"btw"_s, false},
        {{}, u"Velmora"_s, true, {}, u"Velmora"_s, false},
        {u"btw"_s, u"by the way"_s, true, u"btw"_s, u"by the way"_s, true},
        // Nothing is trimmed: a single space counts as filled.
        {u" "_s, {}, true, u" "_s, u" "_s, false},
        {{}, u" "_s, true, {}, u" "_s, false},
    };
    const QList<DictEntry> vorher{DictEntry{QUuid::createUuid(), u"a"_s, u"b"_s, true}};
    for (const auto& fall : faelle) {
        const auto ergebnis = WortRegeln::sichern(vorher, std::nullopt, fall.falsch, fall.richtig);
        SCOPED_TRACE((u"'"_s + fall.falsch + u"' / '"_s + fall.richtig + u"'"_s).toStdString());
        EXPECT_EQ(ergebnis.schliessen, fall.gespeichert);
        ASSERT_EQ(ergebnis.liste.has_value(), fall.gespeichert);
        if (!fall.gespeichert)
            continue;
        ASSERT_EQ(ergebnis.liste->size(), 2);
        EXPECT_EQ(ergebnis.liste->first(), vorher.first());
        const DictEntry& neu = ergebnis.liste->last();
        EXPECT_EQ(neu.wrong, fall.wrong);
        EXPECT_EQ(neu.correct, fall.correct);
        EXPECT_EQ(neu.isTypo, fall.isTypo);
        EXPECT_FALSE(neu.id.isNull());
        EXPECT_NE(neu.id, vorher.first().id);
    }
}

TEST(WortRegeln, AnEditKeepsIdKindAndPlaceAndAVanishedEntryWritesNothing)
{
    const DictEntry paar{QUuid::createUuid(), u"btw"_s, u"by the way"_s, true};
    const DictEntry begriff{QUuid::createUuid(), u"Velmora"_s, u"Velmora"_s, false};
    const DictEntry dritter{QUuid::createUuid(), u"x"_s, u"y"_s, true};
    const QList<DictEntry> liste{paar, begriff, dritter};

    // A pair whose heard field is cleared stays a pair by kind, written as its one text.
    auto ergebnis = WortRegeln::sichern(liste, paar, {}, u"by the way"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(ergebnis.liste->at(0), (DictEntry{paar.id, {}, u"by the way"_s, true}));
    EXPECT_EQ(ergebnis.liste->at(1), begriff);
    EXPECT_EQ(ergebnis.liste->at(2), dritter);
    EXPECT_FALSE(WortRegeln::anzeige(ergebnis.liste->at(0)).paar);

    // A term given a heard form stays a term.
    ergebnis = WortRegeln::sichern(liste, begriff, u"welmora"_s, u"Velmora"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(ergebnis.liste->at(1), (DictEntry{begriff.id, u"welmora"_s, u"Velmora"_s, false}));

    // The entry deleted while its sheet was open: the sheet closes, nothing is written.
    ergebnis = WortRegeln::sichern({begriff, dritter}, paar, u"a"_s, u"b"_s);
    EXPECT_TRUE(ergebnis.schliessen);
    EXPECT_FALSE(ergebnis.liste);
}

TEST(WortRegeln, RowsAndChipsShowAPairOnlyForATypoWithAHeardForm)
{
    const struct {
        DictEntry eintrag;
        bool paar;
        QString links, rechts;
    } faelle[] = {
        {{QUuid::createUuid(), u"btw"_s, u"by the way"_s, true}, true, u"btw"_s, u"by the way"_s},
        {{QUuid::createUuid(), {}, u"Velmora"_s, true}, false, u"Velmora"_s, {}},
        {{QUuid::createUuid(), u"gehört"_s, u"geschrieben"_s, false}, false, u"geschrieben"_s, {}},
        {{QUuid::createUuid(), u"nur falsch"_s, {}, false}, false, u"nur falsch"_s, {}},
        {{QUuid::createUuid(), u"<b>x</b>"_s, {}, true}, true, u"<b>x</b>"_s, {}},
    };
    for (const auto& fall : faelle) {
        const auto anzeige = WortRegeln::anzeige(fall.eintrag);
        EXPECT_EQ(anzeige.paar, fall.paar) << fall.eintrag.wrong.toStdString();
        EXPECT_EQ(anzeige.links, fall.links);
        EXPECT_EQ(anzeige.rechts, fall.rechts);
    }

    QList<DictEntry> sieben;
    for (int i = 1; i <= 7; ++i)
        sieben.append(DictEntry{QUuid::createUuid(), u"w%1"_s.arg(i), i == 2 ? QString() : u"c%1"_s.arg(i), true});
    EXPECT_EQ(WortRegeln::chips(sieben), (QStringList{u"c1"_s, u"w2"_s, u"c3"_s, u"c4"_s, u"c5"_s}));
    EXPECT_EQ(WortRegeln::chips(sieben.first(2)), (QStringList{u"c1"_s, u"w2"_s}));
    EXPECT_TRUE(WortRegeln::chips({}).isEmpty());
}

TEST(BausteinRegeln, RefusalsAppendEditInPlaceAndLineBreaksKept)
{
    const Snippet mail{QUuid::createUuid(), u"meine E-Mail"_s, u"anna@example.org"_s};
    const Snippet gruss{QUuid::createUuid(), u"mfg"_s, u"Mit freundlichen Grüßen"_s};
    const QList<Snippet> liste{mail, gruss};

    for (const auto& [ausloeser, inhalt] : {std::pair{QString(), u"Text"_s}, std::pair{u"Wort"_s, QString()},
                                            std::pair{QString(), QString()}}) {
        const auto ergebnis = BausteinRegeln::sichern(liste, std::nullopt, ausloeser, inhalt);
        EXPECT_FALSE(ergebnis.schliessen);
        EXPECT_FALSE(ergebnis.liste);
    }

    // Blanks count as a trigger; the same trigger twice is allowed; line breaks stay.
    auto ergebnis = BausteinRegeln::sichern(liste, std::nullopt, u"  "_s, u"Zeile 1\nZeile 2"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(ergebnis.liste->size(), 3);
    EXPECT_EQ(ergebnis.liste->last().trigger, u"  "_s);
    EXPECT_EQ(ergebnis.liste->last().content, u"Zeile 1\nZeile 2"_s);
    ergebnis = BausteinRegeln::sichern(liste, std::nullopt, u"mfg"_s, u"Grüße"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(ergebnis.liste->at(1).trigger, ergebnis.liste->at(2).trigger);

    ergebnis = BausteinRegeln::sichern(liste, mail, u"meine Mail"_s, u"a@b.de"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(*ergebnis.liste, (QList<Snippet>{{mail.id, u"meine Mail"_s, u"a@b.de"_s}, gruss}));

    ergebnis = BausteinRegeln::sichern({gruss}, mail, u"x"_s, u"y"_s);
    EXPECT_TRUE(ergebnis.schliessen);
    EXPECT_FALSE(ergebnis.liste);

    EXPECT_EQ(BausteinRegeln::einzeilig(u"Hallo\nWelt\n\nTschüss"_s), u"Hallo Welt  Tschüss"_s);
}

TEST(UmformerRegeln, TheBuiltInsAreAddedByExactTitleBelowTheLimitOneWriteEach)
{
    const struct {
        QStringList vorher;
        QList<QStringList> schritte;
    } faelle[] = {
        {{}, {{u"Polieren"_s}, {u"Polieren"_s, u"Prompt-Bauer"_s}}},
        {{u"Polieren"_s, u"Prompt-Bauer"_s}, {}},
        {{u"Polieren"_s}, {{u"Polieren"_s, u"Prompt-Bauer"_s}}},
        {{u"polieren"_s}, {{u"polieren"_s, u"Polieren"_s}, {u"polieren"_s, u"Polieren"_s, u"Prompt-Bauer"_s}}},
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s},
         {{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"Polieren"_s}}},
        {{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}, {}},
    };
    for (const auto& fall : faelle) {
        const QList<Rule> vorher = regelnMitTiteln(fall.vorher);
        const auto schritte = UmformerRegeln::standardAnlegen(vorher);
        ASSERT_EQ(schritte.size(), fall.schritte.size()) << fall.vorher.join(u',').toStdString();
        for (qsizetype i = 0; i < schritte.size(); ++i) {
            EXPECT_EQ(titelVon(schritte.at(i)), fall.schritte.at(i));
            // What was there stays as it was, in front.
            EXPECT_EQ(schritte.at(i).first(vorher.size()), vorher);
            EXPECT_TRUE(schritte.at(i).last().enabled);
        }
    }
    const auto schritte = UmformerRegeln::standardAnlegen({});
    EXPECT_EQ(schritte.last().at(1).instruction,
              u"Forme den Text in einen präzisen, gut strukturierten Prompt für ein KI-Werkzeug um: Ziel, Kontext, gewünschtes Format."_s);
}

TEST(UmformerRegeln, KeyLabelsNameAltForTheFirstEight)
{
    QStringList labels;
    for (qsizetype i = 0; i < 10; ++i)
        labels.append(UmformerRegeln::kuerzel(i));
    EXPECT_EQ(labels, (QStringList{u"Alt+1"_s, u"Alt+2"_s, u"Alt+3"_s, u"Alt+4"_s, u"Alt+5"_s, u"Alt+6"_s,
                                   u"Alt+7"_s, u"Alt+8"_s, {}, {}}));
}

TEST(UmformerRegeln, TheSheetRefusesKeepsTheCapOpenEditsInPlaceAndDeletesEveryCopy)
{
    QList<Rule> sieben = regelnMitTiteln({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s});
    sieben[2].enabled = false;

    for (const auto& [titel, anweisung] :
         {std::pair{QString(), u"Tu es"_s}, std::pair{u"Name"_s, QString()}}) {
        const auto ergebnis = UmformerRegeln::sichern(sieben, std::nullopt, titel, anweisung);
        EXPECT_FALSE(ergebnis.schliessen);
        EXPECT_FALSE(ergebnis.liste);
        EXPECT_TRUE(ergebnis.hinweis.isEmpty());
    }

    auto ergebnis = UmformerRegeln::sichern(sieben, std::nullopt, u" "_s, u"Tu es"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_TRUE(ergebnis.schliessen);
    const QList<Rule> acht = *ergebnis.liste;
    ASSERT_EQ(acht.size(), 8);
    EXPECT_EQ(acht.last().title, u" "_s);
    EXPECT_TRUE(acht.last().enabled);

    // Full: the sheet stays open and says why; nothing is written.
    ergebnis = UmformerRegeln::sichern(acht, std::nullopt, u"Neu"_s, u"Tu es"_s);
    EXPECT_FALSE(ergebnis.schliessen);
    EXPECT_FALSE(ergebnis.liste);
    EXPECT_EQ(ergebnis.hinweis, u"Höchstens 8 Umformer – lösche zuerst einen."_s);
    // An edit of a full list is fine, and keeps the rule switched off where it stands.
    ergebnis = UmformerRegeln::sichern(acht, sieben[2], u"Neu"_s, u"Anders"_s);
    ASSERT_TRUE(ergebnis.liste);
    EXPECT_EQ(ergebnis.liste->at(2), (Rule{sieben[2].id, u"Neu"_s, u"Anders"_s, false}));
    // The flag as the sheet was opened is kept, even when the card flipped it meanwhile.
    const auto umgeschaltet = UmformerRegeln::umschalten(acht, sieben[2].id);
    ASSERT_TRUE(umgeschaltet);
    EXPECT_TRUE(umgeschaltet->at(2).enabled);
    ergebnis = UmformerRegeln::sichern(*umgeschaltet, sieben[2], u"Neu"_s, u"Anders"_s);
    EXPECT_FALSE(ergebnis.liste->at(2).enabled);

    EXPECT_FALSE(UmformerRegeln::umschalten(acht, QUuid::createUuid()));

    QList<Rule> doppelt = regelnMitTiteln({u"a"_s, u"b"_s, u"c"_s});
    doppelt.append(doppelt.first());
    EXPECT_EQ(titelVon(UmformerRegeln::loeschen(doppelt, doppelt.first().id)), (QStringList{u"b"_s, u"c"_s}));
    EXPECT_EQ(UmformerRegeln::loeschen(doppelt, QUuid::createUuid()), doppelt);
}

TEST(StilTafel, TabsKeysBannersAndCardsWithTotalLookups)
{
    EXPECT_EQ(StilTafel::tabs(), (QStringList{u"Private Nachrichten"_s, u"Arbeitsnachrichten"_s, u"E-Mail"_s,
                                              u"Sonstiges"_s, u"Auto-Aufräumen"_s}));
    const struct {
        int tab;
        QString schluessel;
        QString satz;
        QStringList apps;
    } faelle[] = {
        {0, u"stil.privat"_s, u"Dieser Stil gilt in privaten Messengern"_s,
         {u"message"_s, u"paperplane"_s, u"camera"_s, u"phone"_s}},
        {1, u"stil.arbeit"_s, u"Dieser Stil gilt in Arbeits-Messengern"_s,
         {u"number"_s, u"briefcase"_s, u"person.2"_s}},
        {2, u"stil.email"_s, u"Dieser Stil gilt in E-Mail-Programmen"_s, {u"envelope"_s, u"tray.full"_s}},
        {3, u"stil.sonst"_s, u"Dieser Stil gilt überall sonst"_s, {u"doc.text"_s, u"note.text"_s, u"globe"_s}},
        {4, u"stil.sonst"_s, u"Dieser Stil gilt überall sonst"_s, {u"doc.text"_s, u"note.text"_s, u"globe"_s}},
        {-1, u"stil.sonst"_s, u"Dieser Stil gilt überall sonst"_s, {u"doc.text"_s, u"note.text"_s, u"globe"_s}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(QString(StilTafel::schluessel(fall.tab)), fall.schluessel) << fall.tab;
        EXPECT_EQ(StilTafel::bannerSatz(fall.tab), fall.satz);
        EXPECT_EQ(StilTafel::bannerApps(fall.tab), fall.apps);
    }

    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(StilTafel::karte(tab, 0).name, u"Förmlich."_s);
        EXPECT_EQ(StilTafel::karte(tab, 1).name, u"Locker"_s);
        const auto dritte = StilTafel::karte(tab, 2);
        EXPECT_EQ(dritte.name, tab == 1 ? u"Begeistert!"_s : u"ganz locker"_s) << tab;
        EXPECT_EQ(dritte.beschreibung, tab == 1 ? u"Mehr Ausrufezeichen"_s : u"klein + weniger Zeichen"_s);
        EXPECT_EQ(dritte.beispiel.endsWith(u'!'), tab == 1);
        EXPECT_TRUE(dritte.weisserBuchstabe);
    }
    EXPECT_EQ(StilTafel::karte(2, 2).beispiel, u"hi, wegen freitag: passt 14 uhr?"_s);
    EXPECT_EQ(StilTafel::karte(4, 1).beispiel, StilTafel::karte(3, 1).beispiel);

    QStringList schluessel;
    for (const auto& s : StilTafel::schalter())
        schluessel.append(s.schluessel);
    EXPECT_EQ(schluessel, (QStringList{u"aufraeumen.zahlen"_s, u"aufraeumen.listen"_s, u"aufraeumen.absaetze"_s}));
}

TEST(PoliturTafel, RowsInPageOrderWithTheHintFollowingTheModel)
{
    QStringList titel;
    for (const auto& zeile : PoliturTafel::zeilen()) {
        titel.append(zeile.titel);
        const bool ohne = zeile.stufe == PolishLevel::raw || zeile.stufe == PolishLevel::sofort;
        EXPECT_EQ(zeile.ohneModell, ohne);
        EXPECT_EQ(zeile.zeitHinweis, ohne ? u"unter 0,1 s"_s : u"2–4 s · KI"_s);
        EXPECT_EQ(zeile.symbol, ohne ? u"bolt.fill"_s : u"hourglass"_s);
        EXPECT_EQ(zeile.badge.isEmpty(), zeile.stufe != PolishLevel::sofort);
    }
    EXPECT_EQ(titel, (QStringList{u"Sofort"_s, u"Wortgetreu"_s, u"Sanft"_s, u"Standard"_s, u"Stark"_s}));
}

// The personalisation pages on the hub's real window, each reached through the sidebar: adding,
// editing and deleting through the sheets, the rows' hover, the bulk delete, the intro card's
// closed state, Escape on a sheet, outside text shown as typed; the style page's keys and the
// polish level's record.
#include "HubSeitenBuehne.h"

#include "core/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

DictEntry seitenEintrag(const QString& wrong, const QString& correct, bool isTypo = true)
{
    return DictEntry{QUuid::createUuid(), wrong, correct, isTypo};
}

/// How many items below `wurzel` carry this objectName and are visible.
int sichtbareMit(QQuickItem* wurzel, const QString& name)
{
    int zahl = 0;
    if (wurzel->objectName() == name && wurzel->isVisible())
        ++zahl;
    for (QQuickItem* kind : wurzel->childItems())
        zahl += sichtbareMit(kind, name);
    return zahl;
}

/// Whether an item with this objectName is shown below `wurzel` (parts shown only under the pointer
/// are not made otherwise).
bool gezeigt(QQuickItem* wurzel, const QString& name)
{
    QQuickItem* item = Buehne::finde(wurzel, name);
    return item && item->isVisible();
}

QString textVon(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

TEST_F(HubSeitenBuehne, DictionaryEntriesAreAddedEditedAndDeletedThroughTheSheet)
{
    QQuickItem* seite = gehe(u"woerterbuch"_s);
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(in(seite, u"leer"_s)->isVisible());
    EXPECT_FALSE(in(seite, u"liste"_s)->isVisible());
    EXPECT_EQ(sichtbareMit(seite, u"chip"_s), 0);

    m_buehne.klicke(in(seite, u"neu"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"falsch"_s) && imFenster(u"falsch"_s)->isVisible(); }));
    EXPECT_EQ(textVon(imFenster(u"blattTitel"_s)), u"Neuer Eintrag"_s);
    // Both fields empty: "Sichern" keeps the sheet open and stores nothing.
    m_buehne.klicke(imFenster(u"sichern"_s));
    EXPECT_TRUE(imFenster(u"falsch"_s)->isVisible());
    tippe(u"falsch"_s, u"btw"_s);
    tippe(u"richtig"_s, u"by the way"_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(blattZu(u"falsch"_s));
    ASSERT_EQ(m_store.dictionary().size(), 1);
    const DictEntry neu = m_store.dictionary().first();
    EXPECT_EQ(neu, (DictEntry{neu.id, u"btw"_s, u"by the way"_s, true}));

    QQuickItem* zeile = in(seite, u"zeile0"_s);
    EXPECT_EQ(textVon(in(zeile, u"links"_s)), u"btw"_s);
    EXPECT_EQ(textVon(in(zeile, u"rechts"_s)), u"by the way"_s);
    EXPECT_EQ(sichtbareMit(seite, u"chip"_s), 1);

    // A click on the row, away from its buttons, edits; the sheet starts from the entry.
    m_buehne.klicke(zeile);
    ASSERT_TRUE(wartet([&] { return imFenster(u"falsch"_s) && imFenster(u"falsch"_s)->isVisible(); }));
    EXPECT_EQ(textVon(imFenster(u"blattTitel"_s)), u"Eintrag bearbeiten"_s);
    EXPECT_EQ(textVon(imFenster(u"falsch"_s)), u"btw"_s);
    EXPECT_EQ(textVon(imFenster(u"richtig"_s)), u"by the way"_s);
    tippe(u"richtig"_s, u"!"_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(blattZu(u"falsch"_s));
    EXPECT_EQ(m_store.dictionary(), (QList<DictEntry>{{neu.id, u"btw"_s, u"by the way!"_s, true}}));

    // Under the pointer the row shows its box and actions; the trash deletes at once.
    zeile = in(seite, u"zeile0"_s);
    EXPECT_FALSE(gezeigt(zeile, u"aktionen"_s));
    EXPECT_FALSE(gezeigt(zeile, u"waehlen"_s));
    schwebe(zeile);
    ASSERT_TRUE(wartet([&] { return gezeigt(zeile, u"aktionen"_s); }));
    EXPECT_TRUE(gezeigt(zeile, u"waehlen"_s));
    m_buehne.wegBewegen();
    ASSERT_TRUE(wartet([&] { return !gezeigt(zeile, u"aktionen"_s); }));
    schwebe(zeile);
    ASSERT_TRUE(wartet([&] { return gezeigt(zeile, u"aktionen"_s); }));
    m_buehne.klicke(in(zeile, u"loeschen"_s));
    EXPECT_TRUE(m_store.dictionary().isEmpty());
    EXPECT_TRUE(wartet([&] { return in(seite, u"leer"_s)->isVisible(); }));
}

TEST_F(HubSeitenBuehne, TheBulkDeleteCountsTheChosenEntriesAndRemovesThemInOneWrite)
{
    m_store.setDictionary({seitenEintrag(u"a"_s, u"A"_s), seitenEintrag(u"b"_s, u"B"_s),
                           seitenEintrag(u"c"_s, u"C"_s)});
    const DictEntry mitte = m_store.dictionary().at(1);
    QQuickItem* seite = gehe(u"woerterbuch"_s);
    ASSERT_NE(seite, nullptr);
    QQuickItem* knopf = in(seite, u"auswahlLoeschen"_s);
    EXPECT_FALSE(knopf->isVisible());
    // The last row has no hairline after it.
    EXPECT_TRUE(in(in(seite, u"zeile0"_s), u"trenner"_s)->isVisible());
    EXPECT_FALSE(in(in(seite, u"zeile2"_s), u"trenner"_s)->isVisible());

    for (const QString& name : {u"zeile0"_s, u"zeile2"_s}) {
        QQuickItem* zeile = in(seite, name);
        schwebe(zeile);
        ASSERT_TRUE(wartet([&] { return gezeigt(zeile, u"waehlen"_s); })) << name.toStdString();
        m_buehne.klicke(in(zeile, u"waehlen"_s));
    }
    m_buehne.wegBewegen();
    // A chosen row keeps its box away from the pointer.
    EXPECT_TRUE(wartet([&] { return !gezeigt(in(seite, u"zeile1"_s), u"waehlen"_s); }));
    EXPECT_TRUE(gezeigt(in(seite, u"zeile0"_s), u"waehlen"_s));
    ASSERT_TRUE(knopf->isVisible());
    EXPECT_EQ(textVon(in(knopf, u"beschriftung"_s)), u"2 löschen"_s);

    // The tab of the team keeps the choice and its button.
    m_buehne.klicke(in(in(seite, u"tabs"_s), u"tab2"_s));
    EXPECT_TRUE(in(seite, u"teamKarte"_s)->isVisible());
    EXPECT_TRUE(knopf->isVisible());

    QSignalSpy geschrieben(&m_store, &DataStore::dictionaryChanged);
    m_buehne.klicke(knopf);
    EXPECT_EQ(geschrieben.size(), 1);
    EXPECT_EQ(m_store.dictionary(), QList<DictEntry>{mitte});
    EXPECT_FALSE(knopf->isVisible());
}

TEST_F(HubSeitenBuehne, AClosedIntroCardStaysAwayAndOutsideTextShowsAsTyped)
{
    UserDefaults::geteilt()->setzen(u"hero.zu.woerterbuch"_s, true);
    m_store.setDictionary({seitenEintrag(u"<b>x</b>"_s, {}, false)});
    QQuickItem* seite = gehe(u"woerterbuch"_s);
    ASSERT_NE(seite, nullptr);
    QQuickItem* hero = in(seite, u"hero"_s);
    EXPECT_FALSE(hero->isVisible());
    // The list follows the tab row at once.
    EXPECT_EQ(in(seite, u"liste"_s)->mapToItem(in(seite, u"inhalt"_s), QPointF()).y(), 0);

    QQuickItem* links = in(in(seite, u"zeile0"_s), u"links"_s);
    EXPECT_EQ(textVon(links), u"<b>x</b>"_s);
    EXPECT_EQ(links->property("textFormat").toInt(), 0 /* Text.PlainText */);
    EXPECT_FALSE(in(in(seite, u"zeile0"_s), u"rechts"_s)->isVisible());
}

TEST_F(HubSeitenBuehne, EscapeClosesEverySheetAndStoresNothing)
{
    m_store.setRules({Rule{QUuid::createUuid(), u"Kurz"_s, u"Fasse kurz."_s, true}});
    const struct {
        QString seite;
        QString feld;
    } faelle[] = {{u"woerterbuch"_s, u"falsch"_s}, {u"bausteine"_s, u"ausloeser"_s}, {u"umformer"_s, u"name"_s}};
    const auto vorher = std::tuple{m_store.dictionary(), m_store.snippets(), m_store.rules()};
    for (const auto& fall : faelle) {
        QQuickItem* seite = gehe(fall.seite);
        ASSERT_NE(seite, nullptr) << fall.seite.toStdString();
        m_buehne.klicke(in(seite, u"neu"_s));
        ASSERT_TRUE(wartet([&] { return imFenster(fall.feld) && imFenster(fall.feld)->isVisible(); }));
        tippe(fall.feld, u"getippt"_s);
        // A click outside the sheet does nothing.
        QTest::mouseClick(&m_buehne.fenster(), Qt::LeftButton, {}, QPoint(30, 30));
        EXPECT_TRUE(imFenster(fall.feld)->isVisible());
        QTest::keyClick(&m_buehne.fenster(), Qt::Key_Escape);
        EXPECT_TRUE(blattZu(fall.feld)) << fall.seite.toStdString();
    }
    EXPECT_EQ((std::tuple{m_store.dictionary(), m_store.snippets(), m_store.rules()}), vorher);
}

TEST_F(HubSeitenBuehne, SnippetsAreAddedEditedAndDeletedWithTheirLineBreaks)
{
    QQuickItem* seite = gehe(u"bausteine"_s);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(textVon(in(seite, u"hinweis"_s)), u"Noch keine Bausteine — mit „Neuer Baustein” beginnst du."_s);

    m_buehne.klicke(in(seite, u"neu"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"ausloeser"_s) && imFenster(u"ausloeser"_s)->isVisible(); }));
    EXPECT_EQ(textVon(imFenster(u"blattTitel"_s)), u"Neuer Baustein"_s);
    tippe(u"ausloeser"_s, u"gruss"_s);
    // No content yet: the sheet stays.
    m_buehne.klicke(imFenster(u"sichern"_s));
    EXPECT_TRUE(imFenster(u"ausloeser"_s)->isVisible());
    tippe(u"bereich"_s, u"Liebe Grüße\nAnna"_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(blattZu(u"ausloeser"_s));
    ASSERT_EQ(m_store.snippets().size(), 1);
    EXPECT_EQ(m_store.snippets().first().content, u"Liebe Grüße\nAnna"_s);
    QQuickItem* zeile = in(seite, u"zeile0"_s);
    EXPECT_EQ(textVon(in(zeile, u"zeilenInhalt"_s)), u"Liebe Grüße Anna"_s);

    m_buehne.klicke(in(zeile, u"bearbeiten"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"ausloeser"_s) && imFenster(u"ausloeser"_s)->isVisible(); }));
    EXPECT_EQ(textVon(imFenster(u"blattTitel"_s)), u"Baustein bearbeiten"_s);
    EXPECT_EQ(textVon(imFenster(u"bereich"_s)), u"Liebe Grüße\nAnna"_s);
    tippe(u"ausloeser"_s, u"2"_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(blattZu(u"ausloeser"_s));
    EXPECT_EQ(m_store.snippets().first().trigger, u"gruss2"_s);

    // Chosen and deleted by its own button: the choice forgets it.
    zeile = in(seite, u"zeile0"_s);
    m_buehne.klicke(in(zeile, u"waehlen"_s));
    EXPECT_EQ(textVon(in(in(seite, u"auswahlLoeschen"_s), u"beschriftung"_s)), u"1 löschen"_s);
    m_buehne.klicke(in(zeile, u"loeschen"_s));
    EXPECT_TRUE(m_store.snippets().isEmpty());
    EXPECT_TRUE(wartet([&] { return !in(seite, u"auswahlLoeschen"_s)->isVisible(); }));

    m_buehne.klicke(in(in(seite, u"tabs"_s), u"tab2"_s));
    EXPECT_EQ(textVon(in(seite, u"hinweis"_s)), u"Geteilte Bausteine kommen mit den Team-Funktionen."_s);
}

TEST_F(HubSeitenBuehne, TransformersBuiltInsCardsSheetAndTheCap)
{
    QQuickItem* seite = gehe(u"umformer"_s);
    ASSERT_NE(seite, nullptr);
    m_buehne.klicke(in(seite, u"standard"_s));
    ASSERT_EQ(m_store.rules().size(), 2);
    ASSERT_TRUE(wartet([&] { return Buehne::finde(seite, u"karte1"_s) != nullptr; }));
    EXPECT_EQ(textVon(in(in(seite, u"karte0"_s), u"kuerzel"_s)), u"Alt+1"_s);

    // The switch flips only that rule and opens nothing.
    QSignalSpy geschrieben(&m_store, &DataStore::rulesChanged);
    m_buehne.klicke(in(in(seite, u"karte1"_s), u"schalter"_s));
    EXPECT_EQ(geschrieben.size(), 1);
    EXPECT_TRUE(m_store.rules().at(0).enabled);
    EXPECT_FALSE(m_store.rules().at(1).enabled);
    EXPECT_EQ(imFenster(u"name"_s), nullptr);

    // A click on the card opens its sheet; "Löschen" removes it.
    m_buehne.klicke(in(in(seite, u"karte1"_s), u"titel"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"name"_s) && imFenster(u"name"_s)->isVisible(); }));
    EXPECT_EQ(textVon(imFenster(u"blattTitel"_s)), u"Umformer bearbeiten"_s);
    EXPECT_EQ(textVon(imFenster(u"name"_s)), u"Prompt-Bauer"_s);
    m_buehne.klicke(imFenster(u"loeschen"_s));
    ASSERT_TRUE(blattZu(u"name"_s));
    EXPECT_EQ(m_store.rules().size(), 1);

    // Full: a new one keeps its sheet open with what was typed and the reason.
    QList<Rule> acht;
    for (int i = 0; i < 8; ++i)
        acht.append(Rule{QUuid::createUuid(), u"R%1"_s.arg(i), u"tu %1"_s.arg(i), true});
    m_store.setRules(acht);
    insBild(in(seite, u"erstellen"_s));
    m_buehne.klicke(in(seite, u"erstellen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"name"_s) && imFenster(u"name"_s)->isVisible(); }));
    EXPECT_FALSE(imFenster(u"loeschen"_s) && imFenster(u"loeschen"_s)->isVisible());
    tippe(u"name"_s, u"Neu"_s);
    tippe(u"bereich"_s, u"Mach es kurz"_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    EXPECT_TRUE(imFenster(u"name"_s)->isVisible());
    EXPECT_EQ(textVon(imFenster(u"name"_s)), u"Neu"_s);
    EXPECT_TRUE(imFenster(u"blattHinweis"_s)->isVisible());
    EXPECT_EQ(textVon(imFenster(u"blattHinweis"_s)), u"Höchstens 8 Umformer – lösche zuerst einen."_s);
    EXPECT_EQ(m_store.rules(), acht);
}

// The transformers' intro card and the dictionary's team card hold their chips whole, inside their
// padding: the card grows with what it holds.
TEST_F(HubSeitenBuehne, IntroCardsHoldTheirChipsWhole)
{
    const struct {
        QString seite, karte;
        int tab;
        QStringList chips;
    } faelle[] = {
        {u"umformer"_s, u"einfuehrung"_s, 0, {u"Ausprobieren"_s, u"So funktioniert es"_s}},
        {u"woerterbuch"_s, u"teamKarte"_s, 2, {u"Team einladen"_s}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.seite.toStdString());
        QQuickItem* seite = gehe(fall.seite);
        ASSERT_NE(seite, nullptr);
        if (fall.tab > 0)
            m_buehne.klicke(in(in(seite, u"tabs"_s), u"tab%1"_s.arg(fall.tab)));
        m_buehne.ordnen();
        QQuickItem* karte = in(seite, fall.karte);
        const QRectF innen =
            karte->mapRectToScene(QRectF(0, 0, karte->width(), karte->height())).adjusted(24, 24, -24, -24);
        QStringList gesehen;
        const std::function<void(QQuickItem*)> pruefe = [&](QQuickItem* item) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"HeroChip"_s) && item->isVisible()) {
                gesehen.append(textVon(item));
                EXPECT_GT(item->implicitWidth(), 24) << textVon(item).toStdString();
                EXPECT_EQ(item->width(), item->implicitWidth()) << textVon(item).toStdString();
                const QRectF ort = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                EXPECT_TRUE(innen.contains(ort))
                    << textVon(item).toStdString() << " " << QDebug::toString(ort).toStdString() << " in "
                    << QDebug::toString(innen).toStdString();
            }
            for (QQuickItem* kind : item->childItems())
                pruefe(kind);
        };
        pruefe(karte);
        EXPECT_EQ(gesehen, fall.chips);
    }
}

TEST_F(HubSeitenBuehne, TheStylePageWritesAKeyOnlyOnAClickOrAFlip)
{
    const QStringList schluessel{u"stil.privat"_s, u"stil.arbeit"_s, u"stil.email"_s, u"stil.sonst"_s,
                                 u"aufraeumen.zahlen"_s, u"aufraeumen.listen"_s, u"aufraeumen.absaetze"_s};
    const auto gesetzte = [&] {
        QStringList liste;
        for (const QString& s : schluessel) {
            if (UserDefaults::geteilt()->istGesetzt(s))
                liste.append(s);
        }
        return liste;
    };
    UserDefaults::geteilt()->setzen(u"stil.sonst"_s, 7);
    QQuickItem* seite = gehe(u"stil"_s);
    ASSERT_NE(seite, nullptr);
    const auto gewaehlt = [&] {
        QList<bool> karten;
        for (int i = 0; i < 3; ++i)
            karten.append(in(seite, u"karte%1"_s.arg(i))->property("gewaehlt").toBool());
        return karten;
    };
    const auto tab = [&](int i) {
        m_buehne.klicke(in(in(seite, u"tabs"_s), u"tab%1"_s.arg(i)));
        m_buehne.ordnen();
    };

    // First run: "Locker" on the private tab, "Förmlich." on the others; a stored 7 selects none.
    EXPECT_EQ(gewaehlt(), (QList<bool>{false, true, false}));
    for (int i : {1, 2}) {
        tab(i);
        EXPECT_EQ(gewaehlt(), (QList<bool>{true, false, false})) << i;
    }
    EXPECT_EQ(textVon(in(in(seite, u"karte2"_s), u"name"_s)), u"ganz locker"_s);
    tab(1);
    EXPECT_EQ(textVon(in(in(seite, u"karte2"_s), u"name"_s)), u"Begeistert!"_s);
    tab(3);
    EXPECT_EQ(gewaehlt(), (QList<bool>{false, false, false}));
    tab(4);
    EXPECT_FALSE(in(seite, u"banner"_s)->isVisible());
    EXPECT_TRUE(in(seite, u"aufraeumen"_s)->isVisible());
    EXPECT_EQ(gesetzte(), QStringList{u"stil.sonst"_s});

    // Card 2 on the mail tab writes that key alone.
    tab(2);
    m_buehne.klicke(in(seite, u"karte2"_s));
    EXPECT_EQ(UserDefaults::geteilt()->wert(u"stil.email"_s), QVariant(2));
    EXPECT_EQ(gewaehlt(), (QList<bool>{false, false, true}));
    EXPECT_EQ(gesetzte(), (QStringList{u"stil.email"_s, u"stil.sonst"_s}));

    // "Listen erkennen": true, then false, the key staying.
    tab(4);
    QQuickItem* schalter = in(in(seite, u"schalter1"_s), u"schalter"_s);
    EXPECT_FALSE(schalter->property("checked").toBool());
    m_buehne.klicke(schalter);
    EXPECT_EQ(UserDefaults::geteilt()->wert(u"aufraeumen.listen"_s), QVariant(true));
    m_buehne.klicke(schalter);
    EXPECT_EQ(UserDefaults::geteilt()->wert(u"aufraeumen.listen"_s), QVariant(false));
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(u"aufraeumen.listen"_s));
    EXPECT_EQ(gesetzte(), (QStringList{u"stil.email"_s, u"stil.sonst"_s, u"aufraeumen.listen"_s}));

    // Built again, the page opens on the first tab; the mail tab shows its stored choice.
    ASSERT_NE(gehe(u"politur"_s), nullptr);
    seite = gehe(u"stil"_s);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(gewaehlt(), (QList<bool>{false, true, false}));
    tab(2);
    EXPECT_EQ(gewaehlt(), (QList<bool>{false, false, true}));
}

TEST_F(HubSeitenBuehne, ThePolishLevelIsOneAssignmentOfTheRecordAndTheMarkerFollowsIt)
{
    int gesichert = 0;
    m_app.onConfigChange = [&](const AppConfig&) { ++gesichert; };
    QQuickItem* seite = gehe(u"politur"_s);
    ASSERT_NE(seite, nullptr);
    const auto aktuell = [&] {
        QStringList stufen;
        for (const QString& s : {u"sofort"_s, u"raw"_s, u"light"_s, u"standard"_s, u"strong"_s}) {
            if (in(seite, u"stufe_"_s + s)->property("aktuell").toBool())
                stufen.append(s);
        }
        return stufen;
    };
    EXPECT_EQ(aktuell(), QStringList{u"sofort"_s});
    EXPECT_TRUE(in(in(seite, u"stufe_sofort"_s), u"empfohlen"_s)->isVisible());
    EXPECT_FALSE(in(in(seite, u"stufe_strong"_s), u"empfohlen"_s)->isVisible());

    m_buehne.klicke(in(seite, u"stufe_strong"_s));
    EXPECT_EQ(gesichert, 1);
    EXPECT_EQ(aktuell(), QStringList{u"strong"_s});
    const QJsonObject datei = QJsonDocument::fromJson(TempHome::read(m_home.data(u"config.json"_s))).object();
    EXPECT_EQ(datei.value("polishLevel"_L1).toString(), u"strong"_s);
    m_buehne.klicke(in(seite, u"stufe_strong"_s));
    EXPECT_EQ(gesichert, 2);

    AppConfig anders = m_app.config();
    anders.polishLevel = PolishLevel::raw;
    m_app.setConfig(anders);
    EXPECT_EQ(aktuell(), QStringList{u"raw"_s});
}

// Long entries never run out of their card or row: a long word's chip ends inside the intro card;
// a heard form of 232 characters is cut off with the arrow and the written form still in the row;
// at the hub's smallest size the style cards' lines break inside their cards.
TEST_F(HubSeitenBuehne, LongEntriesStayInsideTheirCardsAndRows)
{
    const QString langesWort = u"Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenherstellungsverfahrenspatent"_s;
    QString gehoert;
    while (gehoert.size() < 232)
        gehoert += u"sehr lange gehörte Form "_s;
    gehoert.truncate(232);
    m_store.setDictionary({seitenEintrag(langesWort, {}, false), seitenEintrag(gehoert, u"kurz"_s)});
    QQuickItem* seite = gehe(u"woerterbuch"_s);
    ASSERT_NE(seite, nullptr);
    const auto rechtsVon = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };
    const auto linksVon = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).x(); };

    QQuickItem* hero = in(seite, u"hero"_s);
    const qreal heroRechts = rechtsVon(hero);
    int chips = 0;
    const std::function<void(QQuickItem*)> pruefe = [&](QQuickItem* item) {
        if (item->objectName() == u"chip"_s && item->isVisible()) {
            ++chips;
            EXPECT_LE(rechtsVon(item), heroRechts - 24) << textVon(item).toStdString();
        }
        for (QQuickItem* kind : item->childItems())
            pruefe(kind);
    };
    pruefe(hero);
    EXPECT_EQ(chips, 2);

    QQuickItem* zeile = in(seite, u"zeile1"_s);
    QQuickItem* links = in(zeile, u"links"_s);
    QQuickItem* pfeil = in(zeile, u"pfeil"_s);
    QQuickItem* rechts = in(zeile, u"rechts"_s);
    EXPECT_TRUE(links->property("truncated").toBool());
    EXPECT_FALSE(rechts->property("truncated").toBool());
    EXPECT_GT(linksVon(pfeil), rechtsVon(links));
    EXPECT_GT(linksVon(rechts), rechtsVon(pfeil));
    EXPECT_LE(rechtsVon(rechts), rechtsVon(zeile) - 16);
    // Under the pointer too, with the box and the actions.
    schwebe(zeile);
    EXPECT_LE(rechtsVon(rechts), linksVon(in(zeile, u"aktionen"_s)));
    m_buehne.bild();

    // The hub at its smallest: every line of the style cards inside its card.
    m_hub->setSize(QSizeF(1000, 640));
    m_buehne.fenster().resize(1000 + 2 * Buehne::rand, 640 + 2 * Buehne::rand);
    QQuickItem* stil = gehe(u"stil"_s);
    ASSERT_NE(stil, nullptr);
    for (int i = 0; i < 3; ++i) {
        QQuickItem* karte = in(stil, u"karte%1"_s.arg(i));
        for (const QString& teil : {u"name"_s, u"beschreibung"_s}) {
            QQuickItem* text = in(karte, teil);
            EXPECT_LE(linksVon(text) + text->property("contentWidth").toReal(), rechtsVon(karte) - 16)
                << teil.toStdString() << " of card " << i;
        }
    }
}

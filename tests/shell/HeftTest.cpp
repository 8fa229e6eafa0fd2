// The light design kit on real windows of the test session: the intro card's stored closing, the
// tabs and their underline, the hover growth, the secondary button, the title's badge, the page
// frame; on a clock the test moves. Hover is checked on the shared X server.
#include "Buehne.h"

#include "core/UserDefaults.h"
#include "hub/Vorgabe.h"
#include "shell/Ansichten.h"
#include "support/TempHome.h"

#include <QFont>
#include <QQmlComponent>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The user-defaults file of the whole program run, in a home of its own.
[[maybe_unused]] const auto* const heim = ::testing::AddGlobalTestEnvironment(new TempHomeFuerDenLauf);

const QColor tinte(0x16, 0x16, 0x16);
const QColor tinte2 = QColor::fromRgbF(0x16 / 255.0, 0x16 / 255.0, 0x16 / 255.0, 0.55);
const QColor rot(0xD6, 0x5B, 0x4F);

/// A view written by the test with the kit's module imported, shown on `buehne`.
QQuickItem* zeigeQml(Buehne& buehne, const QByteArray& qml, const QVariantMap& eigenschaften = {})
{
    QQmlComponent bauplan(&Ansichten::motor());
    bauplan.setData("import QtQuick\nimport QtQuick.Layouts\nimport Velmora.Hub\n" + qml,
                    QUrl(u"qrc:/Velmora/Hub/Probe.qml"_s));
    if (!bauplan.isReady()) {
        ADD_FAILURE() << bauplan.errorString().toStdString();
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(bauplan.createWithInitialProperties(eigenschaften));
    if (!item) {
        ADD_FAILURE() << bauplan.errorString().toStdString();
        return nullptr;
    }
    return buehne.zeige(item);
}

QRectF szene(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QFont schrift(const QQuickItem* text)
{
    return text->property("font").value<QFont>();
}

QColor farbe(const QObject* item)
{
    return item->property("color").value<QColor>();
}

class HeftTest : public ::testing::Test
{
protected:
    HeftTest()
    {
        for (const QString& merkmal : {u"woerterbuch"_s, u"bausteine"_s})
            UserDefaults::geteilt()->entfernen(u"hero.zu."_s + merkmal);
    }

    Animationsuhr uhr;
};

// --- the intro card

constexpr auto heroSpalte = R"(
    Column {
        property string merkmal
        width: 560
        HeftHero {
            objectName: "hero"
            width: parent.width
            merkmal: parent.merkmal
            satzNormal: "Dein "
            satzKursiv: "eigenes"
            satzRest: " Wörterbuch"
            text: "Namen, Fachwörter und Abkürzungen, die das Diktat immer richtig schreibt."
            HeroChip { text: "Namen"; hell: true }
            HeroChip { text: "Fachwörter" }
        }
        Rectangle { objectName: "darunter"; width: 40; height: 10 }
    })";

TEST_F(HeftTest, AClosedIntroCardStaysClosedForItsPageOnly)
{
    {
        Buehne buehne;
        ASSERT_TRUE(zeigeQml(buehne, heroSpalte, {{u"merkmal"_s, u"woerterbuch"_s}}));
        QQuickItem* hero = buehne.teil(u"hero"_s);
        ASSERT_TRUE(hero->isVisible());
        EXPECT_GT(hero->implicitHeight(), 100);
        EXPECT_DOUBLE_EQ(buehne.teil(u"darunter"_s)->y(), hero->height());

        buehne.klicke(buehne.teil(u"schliessen"_s));
        uhr.vorspulen(600);
        EXPECT_TRUE(hero->property("zu").toBool());
        EXPECT_FALSE(hero->isVisible());
        EXPECT_DOUBLE_EQ(hero->implicitHeight(), 0);
        EXPECT_DOUBLE_EQ(buehne.teil(u"darunter"_s)->y(), 0);
    }
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(u"hero.zu.woerterbuch"));
    Vorgabe gespeichert;
    gespeichert.setSchluessel(u"hero.zu.woerterbuch"_s);
    gespeichert.setStandard(false);
    EXPECT_TRUE(gespeichert.wert().toBool());
    EXPECT_FALSE(UserDefaults::geteilt()->istGesetzt(u"hero.zu.bausteine"));

    // Built afterwards: the dictionary's card stays away, the snippets' card shows.
    for (const auto& [merkmal, zu] : {std::pair{u"woerterbuch"_s, true}, {u"bausteine"_s, false}}) {
        SCOPED_TRACE(merkmal.toStdString());
        Buehne buehne;
        ASSERT_TRUE(zeigeQml(buehne, heroSpalte, {{u"merkmal"_s, merkmal}}));
        const QQuickItem* hero = buehne.teil(u"hero"_s);
        EXPECT_EQ(hero->property("zu").toBool(), zu);
        EXPECT_EQ(hero->isVisible(), !zu);
        EXPECT_EQ(hero->implicitHeight() == 0, zu);
        EXPECT_DOUBLE_EQ(buehne.teil(u"darunter"_s)->y(), hero->isVisible() ? hero->height() : 0);
    }
}

// --- the tabs

TEST_F(HeftTest, PressingATabSelectsItAndTheOneUnderlineGlidesThere)
{
    Buehne buehne;
    QQuickItem* tabs = zeigeQml(buehne, R"(
        HeftTabs { titel: ["Alle", "Eigene", "Vorschläge"]; auswahl: 0 })");
    ASSERT_TRUE(tabs);
    QQuickItem* alt = buehne.teil(u"tab0"_s);
    QQuickItem* neu = buehne.teil(u"tab1"_s);
    QQuickItem* strich = buehne.teil(u"strich"_s);
    const auto titel = [](QQuickItem* tab) { return Buehne::finde(tab, u"titel"_s); };
    ASSERT_TRUE(titel(alt) && titel(neu));
    EXPECT_EQ(schrift(titel(alt)).weight(), QFont::DemiBold);
    EXPECT_EQ(schrift(titel(neu)).weight(), QFont::Normal);
    EXPECT_EQ(szene(strich).left(), szene(alt).left());
    EXPECT_EQ(szene(strich).width(), alt->width());

    buehne.klicke(neu);
    // The selection, the weights and the colours change at once.
    EXPECT_EQ(tabs->property("auswahl").toInt(), 1);
    EXPECT_EQ(schrift(titel(neu)).weight(), QFont::DemiBold);
    EXPECT_EQ(farbe(titel(neu)).rgba(), tinte.rgba());
    EXPECT_EQ(schrift(titel(alt)).weight(), QFont::Normal);
    EXPECT_EQ(farbe(titel(alt)).rgba(), tinte2.rgba());
    // The underline is on its way, then rests under the new tab, as wide as its title.
    uhr.vorspulen(48);
    buehne.ordnen();
    EXPECT_GT(szene(strich).left(), szene(alt).left());
    EXPECT_LT(szene(strich).left(), szene(neu).left());
    uhr.vorspulen(1500);
    buehne.ordnen();
    EXPECT_NEAR(szene(strich).left(), szene(neu).left(), 0.01);
    EXPECT_NEAR(szene(strich).right(), szene(neu).right(), 0.01);
    EXPECT_NEAR(szene(strich).bottom(), szene(neu).bottom(), 0.01);
    EXPECT_TRUE(strich->isVisible());

    QList<QQuickItem*> striche;
    const std::function<void(QQuickItem*)> sammeln = [&](QQuickItem* item) {
        if (item->objectName() == "strich"_L1)
            striche.append(item);
        for (QQuickItem* kind : item->childItems())
            sammeln(kind);
    };
    sammeln(tabs);
    EXPECT_EQ(striche.size(), 1);
}

TEST_F(HeftTest, TabsWithoutAChosenTitleUnderlineNothing)
{
    struct Fall {
        QStringList titel;
        int auswahl;
        /// The titles shown first, replaced by `titel` once drawn.
        QStringList vorher;
    };
    const QStringList zwei{u"Alle"_s, u"Eigene"_s};
    // Titles emptied while the chosen tab stays: the tab is there but shows nothing.
    const QStringList leer{QString(), QString()};
    for (const Fall& fall :
         {Fall{{}, 0, {}}, Fall{zwei, 2, zwei}, Fall{zwei, -1, zwei}, Fall{{}, 0, zwei}, Fall{{u"Alle"_s}, 1, zwei},
          Fall{leer, 0, zwei}, Fall{leer, 1, zwei}, Fall{{QString(), u"Eigene"_s}, 0, zwei}}) {
        SCOPED_TRACE(testing::Message() << fall.vorher.size() << " then " << fall.titel.size() << " titles, choice "
                                        << fall.auswahl);
        Buehne buehne;
        ASSERT_TRUE(zeigeQml(buehne, R"(
            Item {
                property var titel
                property int auswahl
                width: 300
                height: 40
                HeftTabs {
                    objectName: "tabs"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    titel: parent.titel
                    auswahl: parent.auswahl
                }
            })",
                             {{u"titel"_s, fall.vorher}, {u"auswahl"_s, fall.auswahl}}));
        if (fall.vorher != fall.titel) {
            buehne.ansicht()->setProperty("titel", fall.titel);
            buehne.ordnen();
        }
        EXPECT_FALSE(buehne.teil(u"strich"_s)->isVisible());
        const QQuickItem* linie = buehne.teil(u"haarlinie"_s);
        EXPECT_TRUE(linie->isVisible());
        EXPECT_EQ(szene(linie), QRectF(szene(buehne.teil(u"tabs"_s)).bottomLeft() - QPointF(0, 1), QSizeF(300, 1)));
        if (!std::ranges::all_of(fall.titel, &QString::isEmpty))
            continue;
        // Nothing but the hairline across the full width, at the bar's bottom.
        const QImage bild = buehne.bild();
        const QRect flaeche = buehne.bereich();
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
            for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
                const QColor erwartet = y == flaeche.bottom() ? QColor(0xE7, 0xE4, 0xDB) : Buehne::hintergrund;
                ASSERT_EQ(bild.pixelColor(x, y), erwartet) << x << "," << y;
            }
        }
    }
}

// The underline gliding to a tab whose title is emptied on its way is gone at once, not shrinking
// under no title.
TEST_F(HeftTest, TheUnderlineLeavesATabWhoseTitleIsEmptiedWhileItGlides)
{
    Buehne buehne;
    QQuickItem* wurzel = zeigeQml(buehne, R"(
        Item {
            property var titel: ["Alle", "Eigene"]
            width: 300
            height: 40
            HeftTabs {
                objectName: "tabs"
                anchors.fill: parent
                titel: parent.titel
            }
        })");
    ASSERT_TRUE(wurzel);
    buehne.klicke(buehne.teil(u"tab1"_s));
    uhr.vorspulen(48);
    wurzel->setProperty("titel", QStringList{QString(), QString()});
    for (int schritt = 0; schritt < 10; ++schritt) {
        uhr.vorspulen(48);
        buehne.ordnen();
        EXPECT_FALSE(buehne.teil(u"strich"_s)->isVisible()) << schritt;
    }
}

// --- the hover growth

TEST_F(HeftTest, HoverGrowsTheContentAboutItsCentreAndMovesNoNeighbour)
{
    Buehne buehne;
    ASSERT_TRUE(zeigeQml(buehne, R"(
        Row {
            spacing: 10
            Rectangle { objectName: "links"; width: 40; height: 30; color: "gray" }
            HoverSkalierung {
                objectName: "huelle"
                Rectangle { objectName: "inhalt"; implicitWidth: 60; implicitHeight: 30; color: "white" }
            }
            Rectangle { objectName: "rechts"; width: 40; height: 30; color: "gray" }
        })"));
    QQuickItem* huelle = buehne.teil(u"huelle"_s);
    const QQuickItem* inhalt = buehne.teil(u"inhalt"_s);
    const QQuickItem* rechts = buehne.teil(u"rechts"_s);
    const QRectF vorher = szene(inhalt);
    const QRectF rechtsVorher = szene(rechts);
    EXPECT_EQ(vorher.size(), QSizeF(60, 30));
    EXPECT_FALSE(huelle->property("schwebt").toBool());

    buehne.zeigeAuf(huelle);
    uhr.vorspulen(1000);
    buehne.ordnen();
    EXPECT_TRUE(huelle->property("schwebt").toBool());
    const QRectF gross = szene(inhalt);
    EXPECT_NEAR(gross.width(), 60 * 1.08, 0.01);
    EXPECT_NEAR(gross.height(), 30 * 1.08, 0.01);
    EXPECT_NEAR(gross.center().x(), vorher.center().x(), 0.01);
    EXPECT_NEAR(gross.center().y(), vorher.center().y(), 0.01);
    EXPECT_EQ(QSizeF(huelle->width(), huelle->height()), QSizeF(60, 30));
    EXPECT_EQ(szene(rechts), rechtsVorher);
    EXPECT_EQ(szene(buehne.teil(u"links"_s)).right() + 10, vorher.left());

    buehne.wegBewegen();
    uhr.vorspulen(1000);
    EXPECT_FALSE(huelle->property("schwebt").toBool());
    EXPECT_EQ(szene(inhalt), vorher);
    EXPECT_EQ(szene(rechts), rechtsVorher);
}

// --- the buttons and the title

TEST_F(HeftTest, ADestructiveSecondaryButtonTurnsOnlyItsLabelRed)
{
    QList<QColor> kapselPixel;
    for (const auto& [destruktiv, beschriftung] : {std::pair{false, tinte}, {true, rot}}) {
        SCOPED_TRACE(destruktiv ? "destructive" : "plain");
        Buehne buehne;
        QQuickItem* knopf =
            buehne.zeige(u"HeftSekundaer"_s, {{u"text"_s, u"Löschen"_s}, {u"destruktiv"_s, destruktiv}}, u"Hub"_s);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(farbe(buehne.teil(u"beschriftung"_s)).rgba(), beschriftung.rgba());
        const QQuickItem* kapsel = buehne.teil(u"kapsel"_s);
        EXPECT_EQ(farbe(kapsel).rgba(), qRgba(0xEC, 0xEA, 0xE2, 204));
        EXPECT_DOUBLE_EQ(kapsel->height() / 2, kapsel->property("radius").toReal());
        // Inside the left padding beside the label, and on the top edge: the same grey, no border.
        const QRectF rahmen = szene(kapsel);
        const QImage bild = buehne.bild();
        const QColor innen = bild.pixelColor(QPointF(rahmen.left() + 11, rahmen.center().y()).toPoint());
        EXPECT_EQ(bild.pixelColor(QPointF(rahmen.center().x(), rahmen.top()).toPoint()), innen);
        kapselPixel.append(innen);
    }
    EXPECT_EQ(kapselPixel[0], kapselPixel[1]);
    EXPECT_NE(kapselPixel[0], Buehne::hintergrund);
}

TEST_F(HeftTest, ATitleWithoutBetaReservesNoRoomForTheBadge)
{
    for (const bool beta : {false, true}) {
        SCOPED_TRACE(beta ? "beta" : "no beta");
        Buehne buehne;
        QQuickItem* titel = buehne.zeige(u"HeftTitel"_s, {{u"text"_s, u"Stil"_s}, {u"beta"_s, beta}}, u"Hub"_s);
        ASSERT_TRUE(titel);
        const QQuickItem* text = buehne.teil(u"titeltext"_s);
        const QQuickItem* marke = buehne.teil(u"beta"_s);
        EXPECT_EQ(schrift(text).family(), u"DejaVu Serif"_s);
        EXPECT_EQ(marke->isVisible(), beta);
        const qreal erwartet = beta ? text->width() + 8 + marke->width() : text->width();
        EXPECT_DOUBLE_EQ(titel->implicitWidth(), erwartet);
    }
}

// --- the page frame

TEST_F(HeftTest, APagePadsItsColumnAndItsHeaderKeepsTheCornerFree)
{
    struct Fall {
        qreal breite;
        qreal spalte;
    };
    // Wide windows stop at the page's widest; narrow ones keep the padding.
    for (const Fall& fall : {Fall{1200, 900 - 84}, Fall{600, 600 - 84}}) {
        SCOPED_TRACE(fall.breite);
        Buehne buehne;
        buehne.fenster().resize(int(fall.breite) + 24, 400);
        QQuickItem* seite = zeigeQml(buehne, R"(
            HeftSeite {
                maxBreite: 900
                SeitenKopf {
                    objectName: "kopf"
                    Layout.fillWidth: true
                    HeftTitel { objectName: "titel"; text: "Wörterbuch" }
                    Item { Layout.fillWidth: true }
                    HeftPrimaer { objectName: "knopf"; text: "Neues Wort"; symbol: "plus" }
                }
                HeftKarte {
                    objectName: "karte"
                    padding: 20
                    Rectangle { objectName: "karteninhalt"; implicitWidth: 100; implicitHeight: 40 }
                }
            })");
        ASSERT_TRUE(seite);
        seite->setSize(QSizeF(fall.breite, 400));
        const QRectF ursprung = szene(seite);
        const QRectF kopf = szene(buehne.teil(u"kopf"_s)).translated(-ursprung.topLeft());
        EXPECT_EQ(kopf.left(), 42);
        EXPECT_EQ(kopf.top(), 0);
        EXPECT_EQ(kopf.width(), fall.spalte);
        // The row's items, centred in it, below 34 points of space; nothing below the row.
        const QRectF titel = szene(buehne.teil(u"titel"_s)).translated(-ursprung.topLeft());
        const QRectF knopf = szene(buehne.teil(u"knopf"_s)).translated(-ursprung.topLeft());
        EXPECT_EQ(titel.left(), 42);
        EXPECT_EQ(std::min(titel.top(), knopf.top()), 34);
        EXPECT_EQ(kopf.height(), 34 + std::max(titel.height(), knopf.height()));
        EXPECT_EQ(knopf.right(), 42 + fall.spalte - 62);

        const QRectF karte = szene(buehne.teil(u"karte"_s));
        const QRectF inhalt = szene(buehne.teil(u"karteninhalt"_s));
        EXPECT_EQ(inhalt.topLeft() - karte.topLeft(), QPointF(20, 20));
        EXPECT_EQ(karte.size(), QSizeF(140, 80));
        EXPECT_EQ(karte.left() - ursprung.left(), 42);
    }
}

TEST_F(HeftTest, APageNotBuiltYetShowsItsTitleAndTheBadge)
{
    Buehne buehne;
    QQuickItem* seite = buehne.zeige(u"SeiteFolgt"_s, {{u"titel"_s, u"Stil"_s}}, u"Hub"_s);
    ASSERT_TRUE(seite);
    seite->setSize(QSizeF(800, 300));
    const QQuickItem* titel = buehne.teil(u"seitentitel"_s);
    EXPECT_EQ(titel->property("text").toString(), u"Stil"_s);
    EXPECT_EQ(titel->mapToItem(seite, QPointF(0, 0)), QPointF(42, 34));
    EXPECT_TRUE(buehne.teil(u"bald"_s)->isVisible());
}

} // namespace

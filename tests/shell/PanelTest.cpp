// The overlays following a real dictation session: which panel shows in which state, where it
// stands, how each panel takes its content's size and how the pill panel grows and shrinks with
// the idle bar, on a clock the test moves; dragging the pill to another docking place; the cut of
// the windows without a compositing manager; the tooltips of the bar.
#include "Buehne.h"
#include "KompositorSchalter.h"

#include "session/SitzungTest.h"
#include "shell/Ansichten.h"
#include "shell/Kurzhilfe.h"
#include "shell/PanelController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Drawn by the software renderer, whose render loop leaves the animations to the test's clock;
// read when the first window is made.
[[maybe_unused]] static const bool software = qputenv("QT_QUICK_BACKEND", "software");

void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}

namespace {

using Art = SessionState::Art;

class PanelTest : public SitzungTest
{
public:
    PanelTest()
    {
        // Away from every docking place: no view sees the pointer unless a test puts it there.
        QCursor::setPos(sichtbar().center());
        steuerung = std::make_unique<PanelController>(
            sitzung.get(), [this] { return einstellungen; }, zeit);
        // As the program's start does: the bar's buttons and the take's contents follow its first
        // frame (here, with the bar not shown yet, the next turn of the event loop).
        steuerung->nachDemErstenBild({});
        QCoreApplication::processEvents();
    }
    ~PanelTest() override { steuerung.reset(); }

    static QRect sichtbar() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    FloatingPanel& pill() const { return steuerung->pillPanel(); }
    FloatingPanel& agent() const { return steuerung->agentPanel(); }
    LeistenAnzeige& anzeige() const { return steuerung->anzeige(); }

    /// The pill view's own size, with its bar folded or unfolded, as it is drawn for the current place.
    QSize leiste(bool offen) const
    {
        LeistenAnzeige messung(offen, true);
        const std::unique_ptr<QQuickItem> ansicht(
            Ansichten::erzeuge(u"PillView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                               {u"senkrecht"_s, steuerung->zeigtSenkrecht()},
                                               {u"anzeige"_s, QVariant::fromValue(&messung)}}));
        if (!ansicht)
            return {};
        Ansichten::poliere(ansicht.get());
        return {int(std::ceil(ansicht->implicitWidth())), int(std::ceil(ansicht->implicitHeight()))};
    }

    /// Lets the queued state changes reach the panels.
    static void angewandt() { QCoreApplication::processEvents(); }

    /// The first item below `wurzel` with this objectName, or null.
    static QQuickItem* finde(QQuickItem* wurzel, const QString& name)
    {
        if (!wurzel || wurzel->objectName() == name)
            return wurzel;
        for (QQuickItem* kind : wurzel->childItems()) {
            if (QQuickItem* treffer = finde(kind, name))
                return treffer;
        }
        return nullptr;
    }
    /// The centre of the pill view's item `name` in the pill panel, once the view is laid out.
    QPoint mitteVon(const QString& name) const
    {
        Ansichten::poliere(pill().contentItem());
        const QQuickItem* item = finde(pill().contentItem(), name);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
    }
    /// Moves the held pointer from the screen point `von` to `nach` in small steps, as a hand
    /// does, so that it stays over the pill panel that follows it.
    void ziehe(QPoint von, QPoint nach) const
    {
        const QPoint weg = nach - von;
        const int schritte = std::max(1, weg.manhattanLength() / 12);
        for (int i = 1; i <= schritte; ++i)
            QTest::mouseMove(&pill(), von + weg * i / schritte - pill().position());
    }
    /// Keeps the places a drop writes back in `geschrieben` (the bar is not re-aligned there); then
    /// shows the idle bar and unfolds it under the pointer at its grip.
    void bereitZumZiehen(QList<Andockplatz>& geschrieben) const
    {
        steuerung->positionGeaendert = [&geschrieben](PillPosition kante, double lage) {
            geschrieben.append({kante, lage});
        };
        steuerung->leisteNeuAusrichten();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));
        QTest::mouseMove(&pill(), mitteVon(u"griff"_s));
        ASSERT_TRUE(anzeige().offen());
    }
    /// The dock-field view's field `nr`.
    QQuickItem* feld(int nr) const { return finde(steuerung->feldPanel().inhalt(), u"feld"_s + QString::number(nr)); }

    /// Ends the running take (held for a second) and waits until the session is back at rest.
    void beende()
    {
        zeit->vorspulen(1);
        sitzung->keyReleased();
        ASSERT_TRUE(warteAufEnde());
        angewandt();
    }

    std::unique_ptr<PanelController> steuerung;
};

// ---- The panel ---------------------------------------------------------------------------------

TEST(FloatingPanel, HoldsItsViewAtTheViewsOwnSizeWhereItsAlignmentSays)
{
    FloatingPanel panel;
    EXPECT_FALSE(panel.allowsKey());
    EXPECT_TRUE(panel.flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(panel.flags().testFlag(Qt::FramelessWindowHint));
    panel.setAllowsKey(true);
    EXPECT_FALSE(panel.flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    auto* ansicht = new QQuickItem;
    ansicht->setImplicitWidth(50);
    ansicht->setImplicitHeight(20);
    QPointer<QQuickItem> beobachtet(ansicht);
    panel.setInhalt(ansicht);
    EXPECT_EQ(panel.passendeGroesse(), QSizeF(50, 20));
    panel.setGeometry(100, 100, 200, 100);
    panel.setInhaltAusrichtung({1, 0.86});
    EXPECT_EQ(ansicht->position(), QPointF(150, 69));
    EXPECT_EQ(ansicht->size(), QSizeF(50, 20));

    // A view that grows is placed anew.
    ansicht->setImplicitWidth(80);
    ansicht->setImplicitHeight(40);
    EXPECT_EQ(ansicht->position(), QPointF(120, 52));

    // A view without a size of its own fills the panel; the one it replaces is released.
    auto* fuellend = new QQuickItem;
    panel.setInhalt(fuellend);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());
    EXPECT_EQ(fuellend->position(), QPointF(0, 0));
    EXPECT_EQ(fuellend->size(), QSizeF(200, 100));
}

// ---- Following the session ---------------------------------------------------------------------

TEST_F(PanelTest, EachStateShowsItsPanelAtTheDockingPlace)
{
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return pill().isVisible(); }));
    EXPECT_FALSE(agent().isVisible());
    // Bottom centre: centred, 28 points above the visible part's bottom.
    const QRect rahmen = pill().geometry();
    EXPECT_EQ(rahmen.size(), leiste(false));
    EXPECT_NEAR(rahmen.center().x(), sichtbar().center().x(), 1);
    EXPECT_EQ(sichtbar().bottom() - rahmen.bottom(), 28);

    // Between takes the bar stays only when the settings want it.
    einstellungen.leisteImmerZeigen = false;
    beende();
    ASSERT_TRUE(state().ist(Art::idle));
    EXPECT_FALSE(pill().isVisible());

    // The next take puts it up again, at the place the settings now name.
    einstellungen.pillPosition = PillPosition::top;
    einstellungen.pillOffset = 1.0;
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return pill().isVisible(); }));
    EXPECT_EQ(pill().geometry().top() - sichtbar().top(), 28);
    EXPECT_EQ(sichtbar().right() - pill().geometry().right(), 14);
}

TEST_F(PanelTest, WhatDoesNotShowAtRestIsBuiltOnceTheBarIsOnTheScreenWithTheStartsLaterSteps)
{
    // Shown: after the bar's first frame. Hidden: at the next turn of the event loop. The clock
    // stands still, so the fallback for a bar that never shows cannot be what runs them.
    for (const bool immerZeigen : {true, false}) {
        SCOPED_TRACE(immerZeigen ? "Leiste gezeigt" : "Leiste verborgen");
        einstellungen.leisteImmerZeigen = immerZeigen;
        steuerung = std::make_unique<PanelController>(
            sitzung.get(), [this] { return einstellungen; }, zeit);
        steuerung->leisteNeuAusrichten();
        ASSERT_EQ(pill().isVisible(), immerZeigen);
        EXPECT_EQ(agent().inhalt(), nullptr);
        EXPECT_EQ(finde(pill().contentItem(), u"aufnahmeZeile"_s), nullptr);

        int danach = 0;
        steuerung->nachDemErstenBild([&danach] { ++danach; });
        ASSERT_TRUE(warteBis([&danach] { return danach > 0; }));
        EXPECT_NE(agent().inhalt(), nullptr);
        EXPECT_FALSE(agent().isVisible());
        EXPECT_NE(finde(pill().contentItem(), u"aufnahmeZeile"_s), nullptr);
        if (immerZeigen) {
            // A later frame runs nothing again.
            QSignalSpy bild(&pill(), &QQuickWindow::frameSwapped);
            pill().update();
            ASSERT_TRUE(bild.wait(60000));
            QCoreApplication::processEvents();
            EXPECT_EQ(danach, 1);
        }
    }
}

TEST_F(PanelTest, AnAgentAnswerTakesThePlaceOfThePill)
{
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(pill().isVisible());
    nimmAuf(SessionMode::agent);
    beende();
    ASSERT_TRUE(state().ist(Art::agentResult));
    EXPECT_FALSE(pill().isVisible());
    ASSERT_TRUE(agent().isVisible());
    EXPECT_TRUE(agent().allowsKey());
    EXPECT_EQ(QSizeF(agent().geometry().size()), agent().passendeGroesse());
    EXPECT_EQ(sichtbar().bottom() - agent().geometry().bottom(), 60);
    EXPECT_NEAR(agent().geometry().center().x(), sichtbar().center().x(), 1);

    // A follow-up of three lines grows the view: the panel grows with it, upwards from its place.
    const int hoehe = agent().geometry().height();
    agent().inhalt()->setProperty("draft", u"eins\nzwei\ndrei"_s);
    Ansichten::poliere(agent().inhalt());
    EXPECT_GT(agent().geometry().height(), hoehe);
    EXPECT_EQ(QSizeF(agent().geometry().size()), agent().passendeGroesse());
    EXPECT_EQ(sichtbar().bottom() - agent().geometry().bottom(), 60);

    sitzung->dismissAgent();
    angewandt();
    ASSERT_TRUE(state().ist(Art::idle));
    EXPECT_FALSE(agent().isVisible());
    EXPECT_TRUE(pill().isVisible());
}

TEST_F(PanelTest, ASettingsChangeRebuildsThePillOnlyForAnotherPlace)
{
    steuerung->leisteNeuAusrichten();
    const QPointer<QQuickItem> vorher = pill().inhalt();
    ASSERT_TRUE(vorher);

    // 0.6 on the bottom edge is still its centre place.
    einstellungen.pillOffset = 0.6;
    steuerung->leisteNeuAusrichten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pill().inhalt(), vorher.data());
    EXPECT_TRUE(vorher);

    einstellungen.pillOffset = 0.9;
    steuerung->leisteNeuAusrichten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vorher.isNull());
    ASSERT_TRUE(pill().inhalt());
    EXPECT_EQ(pill().inhaltAusrichtung(), QPointF(1, 1));
    EXPECT_EQ(sichtbar().right() - pill().geometry().right(), 14);

    // At the left edge the bar stands upright, near the upper corner.
    einstellungen.pillPosition = PillPosition::left;
    einstellungen.pillOffset = 0.0;
    steuerung->leisteNeuAusrichten();
    EXPECT_EQ(steuerung->zeigtPlatz(), (Andockplatz{PillPosition::left, 0.14}));
    EXPECT_TRUE(steuerung->zeigtSenkrecht());
    EXPECT_TRUE(pill().inhalt()->property("senkrecht").toBool());
    EXPECT_EQ(pill().inhaltAusrichtung(), QPointF(0, 0.14));
    const QRect rahmen = pill().geometry();
    EXPECT_EQ(rahmen.size(), leiste(false));
    EXPECT_EQ(rahmen.left() - sichtbar().left(), 14);
    EXPECT_NEAR(rahmen.top() - sichtbar().top(), 14 + 0.14 * (sichtbar().height() - 28 - rahmen.height()), 1);
}

// ---- Unfolding and folding the idle bar ----------------------------------------------------------

TEST_F(PanelTest, TheBarUnfoldsAtOnceAndFoldsAfterThePointerStayedAway)
{
    // The buttons' folding is Qt Quick's animation: it moves on the test's own frames, so the fold
    // is drawn within the panel's delay however busy the machine is.
    Animationsuhr uhr;
    steuerung->leisteNeuAusrichten();
    const QSize zu = leiste(false);
    const QSize offen = leiste(true);
    ASSERT_NE(zu, offen) << "the unfolded bar has a size of its own";
    ASSERT_EQ(pill().geometry().size(), zu);

    // The panel grows before the bar unfolds inside it.
    QSize beimAufklappen;
    QObject::connect(&anzeige(), &LeistenAnzeige::offenChanged, &anzeige(), [&] {
        if (anzeige().offen())
            beimAufklappen = pill().geometry().size();
    });
    anzeige().melde(true);
    EXPECT_TRUE(anzeige().offen());
    EXPECT_TRUE(steuerung->panelOffen());
    EXPECT_EQ(beimAufklappen, offen);
    EXPECT_EQ(sichtbar().bottom() - pill().geometry().bottom(), 28);
    uhr.vorspulen(1000);
    ASSERT_EQ(finde(pill().inhalt(), u"diktatKnopf"_s)->opacity(), 1);

    // Leaving: 0.4 s later the bar folds, 0.3 s after that, with the fold drawn, its panel shrinks.
    anzeige().melde(false);
    zeit->vorspulen(0.399);
    EXPECT_TRUE(anzeige().offen());
    zeit->vorspulen(0.001);
    EXPECT_FALSE(anzeige().offen());
    EXPECT_TRUE(steuerung->panelOffen());
    EXPECT_EQ(pill().geometry().size(), offen);
    uhr.vorspulen(160);
    EXPECT_EQ(pill().geometry().size(), offen) << "the folded buttons keep their places in the panel with room";
    zeit->vorspulen(0.299);
    EXPECT_TRUE(steuerung->panelOffen());
    zeit->vorspulen(0.001);
    EXPECT_FALSE(steuerung->panelOffen());
    EXPECT_EQ(pill().geometry().size(), zu);
    EXPECT_EQ(sichtbar().bottom() - pill().geometry().bottom(), 28);
}

TEST_F(PanelTest, ThePointerComingBackKeepsTheBarOpen)
{
    steuerung->leisteNeuAusrichten();
    anzeige().melde(true);
    // Back within the 0.4 s: the bar never folds.
    anzeige().melde(false);
    zeit->vorspulen(0.3);
    anzeige().melde(true);
    zeit->vorspulen(2);
    EXPECT_TRUE(anzeige().offen());
    EXPECT_TRUE(steuerung->panelOffen());

    // Back while it folds: it unfolds again in the panel that has not shrunk yet.
    anzeige().melde(false);
    zeit->vorspulen(0.4);
    ASSERT_FALSE(anzeige().offen());
    anzeige().melde(true);
    EXPECT_TRUE(anzeige().offen());
    zeit->vorspulen(2);
    EXPECT_TRUE(anzeige().offen());
    EXPECT_TRUE(steuerung->panelOffen());
    EXPECT_EQ(pill().geometry().size(), leiste(true));
}

TEST_F(PanelTest, TheBarUnfoldsOnlyBetweenTakesAndFoldsAtOnceWhenATakeEndsAwayFromIt)
{
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return pill().isVisible(); }));
    anzeige().melde(true);
    EXPECT_FALSE(anzeige().offen());
    EXPECT_FALSE(steuerung->panelOffen());
    beende();

    // Unfolded when the next take starts, its buttons shown in full; the take ends with the
    // pointer away from the pill.
    Animationsuhr uhr;
    anzeige().melde(true);
    ASSERT_TRUE(anzeige().offen());
    uhr.vorspulen(1000);
    ASSERT_EQ(finde(pill().inhalt(), u"diktatKnopf"_s)->opacity(), 1);
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return state().ist(Art::recording); }));
    angewandt();
    EXPECT_TRUE(anzeige().offen());
    beende();
    ASSERT_TRUE(state().ist(Art::idle));
    EXPECT_FALSE(anzeige().offen());
    EXPECT_FALSE(steuerung->panelOffen());
    // The panel keeps no room for the bar: it has the folded bar's size once the fold is drawn.
    const QSize zu = leiste(false);
    uhr.vorspulen(160);
    EXPECT_TRUE(warteBis([&] { return pill().geometry().size() == zu; })) << ::testing::PrintToString(pill().geometry().size());
}

// ---- Dragging the pill --------------------------------------------------------------------------

TEST_F(PanelTest, DraggingThePillShowsTheFieldsAndSnapsToTheNearestPlace)
{
    QList<Andockplatz> geschrieben;
    // As the shell does: it stores the place and re-aligns the bar.
    steuerung->positionGeaendert = [this, &geschrieben](PillPosition kante, double lage) {
        geschrieben.append({kante, lage});
        einstellungen.pillPosition = kante;
        einstellungen.pillOffset = lage;
        steuerung->leisteNeuAusrichten();
    };
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));
    Animationsuhr uhr;

    // The pointer comes to the bar's grip, which unfolds it, and takes the bar by it.
    QTest::mouseMove(&pill(), mitteVon(u"griff"_s));
    ASSERT_TRUE(anzeige().offen());
    const QPoint griff = pill().position() + mitteVon(u"griff"_s);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, griff - pill().position());
    EXPECT_FALSE(steuerung->feldPanel().isVisible());
    const QRect vorher = pill().geometry();

    // To the right end of the bottom edge: the panel follows the pointer, the fields show.
    const QPoint rechtsUnten(sichtbar().right() - 14 - vorher.width() / 2, vorher.center().y());
    ziehe(griff, griff + rechtsUnten - vorher.center());
    EXPECT_EQ(pill().geometry().center(), rechtsUnten);
    EXPECT_TRUE(steuerung->wirdGezogen());
    const FloatingPanel& felder = steuerung->feldPanel();
    ASSERT_TRUE(felder.isVisible());
    EXPECT_EQ(felder.geometry(), sichtbar());
    EXPECT_TRUE(felder.flags().testFlag(Qt::WindowTransparentForInput));
    ASSERT_TRUE(feld(11));
    EXPECT_TRUE(feld(2)->property("aktiv").toBool());

    // Up to the right edge's middle: the highlight follows.
    const QPoint rechtsMitte(sichtbar().right() - 60, sichtbar().center().y() + 10);
    ziehe(griff + rechtsUnten - vorher.center(), griff + rechtsMitte - vorher.center());
    EXPECT_EQ(pill().geometry().center(), rechtsMitte);
    for (int nr = 0; nr < 12; ++nr)
        EXPECT_EQ(feld(nr)->property("aktiv").toBool(), nr == 10) << nr;
    // The bar would stand upright there: the field is the panel with width and height exchanged.
    const QSize gezogen = pill().geometry().size();
    EXPECT_EQ(feld(10)->size(), QSizeF(gezogen.transposed()));
    EXPECT_EQ(feld(10)->x(), sichtbar().width() - 14 - gezogen.height());
    EXPECT_EQ(feld(1)->size(), QSizeF(gezogen));

    // While dragged the bar does not fold.
    anzeige().melde(false);
    zeit->vorspulen(1);
    EXPECT_TRUE(anzeige().offen());

    // Released: the fields go, the place is written back once, and the pill glides there upright.
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, griff + rechtsMitte - vorher.center() - pill().position());
    EXPECT_FALSE(felder.isVisible());
    EXPECT_FALSE(steuerung->wirdGezogen());
    EXPECT_EQ(geschrieben, QList<Andockplatz>{(Andockplatz{PillPosition::right, 0.5})});
    const QRect abgelegt = pill().geometry();
    uhr.schritt();
    EXPECT_TRUE(steuerung->zeigtSenkrecht());
    const QSize aufrecht = leiste(steuerung->panelOffen());
    const QPointF ziel = panelUrsprung(sichtbar(), aufrecht, {PillPosition::right, 0.5}, 28);
    const QRect angekommen(QPoint(int(std::lround(ziel.x())), int(std::lround(ziel.y()))), aufrecht);
    uhr.vorspulen(96);
    const QRect unterwegs = pill().geometry();
    EXPECT_NE(unterwegs, abgelegt);
    EXPECT_NE(unterwegs, angekommen);
    // Easing out: more than half the way in the first half of the time.
    EXPECT_GT(std::abs(unterwegs.left() - abgelegt.left()), std::abs(angekommen.left() - abgelegt.left()) / 2);
    uhr.vorspulen(144);
    EXPECT_EQ(pill().geometry(), angekommen);
    EXPECT_FALSE(felder.isVisible());
}

// The window system confirms each move of a drag in its own time: on a busy machine the
// confirmation of an earlier move can arrive after the last move, and puts the window back there
// for a moment. The drop lands where the drag put the pill.
TEST_F(PanelTest, ADropLandsWhereTheDragPutThePillWhateverTheWindowSystemConfirmedLast)
{
    QList<Andockplatz> geschrieben;
    ASSERT_NO_FATAL_FAILURE(bereitZumZiehen(geschrieben));
    const QPoint griff = pill().position() + mitteVon(u"griff"_s);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, griff - pill().position());
    const QRect vorher = pill().geometry();
    const QPoint rechtsMitte(sichtbar().right() - 60, sichtbar().center().y());
    const QPoint losgelassen = griff + rechtsMitte - vorher.center();
    ziehe(griff, losgelassen);
    ASSERT_EQ(pill().geometry().center(), rechtsMitte);

    // The late confirmation of the drag's first steps, near the bottom edge's middle.
    const QPoint frueher = vorher.topLeft() + QPoint(24, -12);
    pill().setPosition(frueher);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pill().position() == frueher; }, 60000));
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, losgelassen - pill().position());
    EXPECT_EQ(geschrieben, QList<Andockplatz>{(Andockplatz{PillPosition::right, 0.5})});
}

TEST_F(PanelTest, OnlyADragByTheBackgroundMovesThePillAndADropOnItsOwnPlaceWritesItBack)
{
    QList<Andockplatz> geschrieben;
    ASSERT_NO_FATAL_FAILURE(bereitZumZiehen(geschrieben));
    const QRect platz = pill().geometry();

    // A button of the bar keeps its press: the panel stays.
    const QPoint knopf = mitteVon(u"diktatKnopf"_s);
    QTest::mouseMove(&pill(), knopf);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, knopf);
    QTest::mouseMove(&pill(), knopf + QPoint(-120, -80));
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, knopf + QPoint(-120, -80));
    EXPECT_EQ(pill().geometry(), platz);
    EXPECT_FALSE(steuerung->feldPanel().isVisible());
    EXPECT_TRUE(geschrieben.isEmpty());
    EXPECT_TRUE(state().ist(Art::idle));

    // A few points off its place by the grip: back to the same place.
    Animationsuhr uhr;
    const QPoint griff = mitteVon(u"griff"_s);
    QTest::mouseMove(&pill(), griff);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, griff);
    QTest::mouseMove(&pill(), griff + QPoint(6, -4));
    EXPECT_EQ(pill().geometry().topLeft(), platz.topLeft() + QPoint(6, -4));
    EXPECT_TRUE(steuerung->feldPanel().isVisible());
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, griff);
    EXPECT_EQ(geschrieben, QList<Andockplatz>{(Andockplatz{PillPosition::bottom, 0.5})});
    uhr.vorspulen(300);
    EXPECT_EQ(pill().geometry(), platz);
}

TEST_F(PanelTest, AMoveWithTheButtonUpIsNoDrag)
{
    int geschrieben = 0;
    steuerung->positionGeaendert = [&geschrieben](PillPosition, double) { ++geschrieben; };
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));
    int bewegt = 0;
    QObject::connect(&pill(), &FloatingPanel::bewegt, &pill(), [&bewegt] { ++bewegt; });

    // The program's own placement, then a move by someone else.
    int vorher = bewegt;
    einstellungen.pillPosition = PillPosition::top;
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(warteBis([&] { return bewegt > vorher; }));
    vorher = bewegt;
    pill().setPosition(pill().position() + QPoint(30, 40));
    ASSERT_TRUE(warteBis([&] { return bewegt > vorher; }));
    EXPECT_FALSE(steuerung->feldPanel().isVisible());
    EXPECT_FALSE(steuerung->wirdGezogen());
    EXPECT_EQ(geschrieben, 0);
}

// ---- Following the content ----------------------------------------------------------------------

TEST_F(PanelTest, ThePillPanelTakesTheSizeOfWhatItShowsAtItsPlace)
{
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return pill().isVisible(); }));
    const QSize aufnahme = pill().geometry().size();
    ASSERT_EQ(aufnahme, QSize(113, 32));

    // "Stop?" is wider than the running take, and no change of the session's state: the panel
    // grows to it where it stands, and the capsule holds the whole row.
    ASSERT_TRUE(sitzung->escapePressed());
    ASSERT_TRUE(warteBis([&] { return pill().geometry().size() != aufnahme; })) << ::testing::PrintToString(pill().geometry().size());
    const QQuickItem* zeile = finde(pill().inhalt(), u"abbruchZeile"_s);
    ASSERT_TRUE(zeile && zeile->isVisible());
    const QSizeF eigen = pill().passendeGroesse();
    EXPECT_EQ(pill().geometry().size(), QSize(int(std::ceil(eigen.width())), int(std::ceil(eigen.height()))));
    const QRectF imFenster = zeile->mapRectToScene(QRectF(0, 0, zeile->width(), zeile->height()));
    const QQuickItem* kapsel = finde(pill().inhalt(), u"kapsel"_s);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(pill().size())).contains(imFenster));
    EXPECT_TRUE(kapsel->mapRectToScene(QRectF(0, 0, kapsel->width(), kapsel->height())).contains(imFenster));
    EXPECT_NEAR(pill().geometry().center().x(), sichtbar().center().x(), 1);
    EXPECT_EQ(sichtbar().bottom() - pill().geometry().bottom(), 28);

    // Kept recording: back to the take's size.
    sitzung->dismissCancelPrompt();
    EXPECT_TRUE(warteBis([&] { return pill().geometry().size() == aufnahme; })) << ::testing::PrintToString(pill().geometry().size());
    sitzung->cancel(true);
}

// ---- The cut without a compositing manager -----------------------------------------------------

class PanelUmrissTest : public PanelTest
{
public:
    PanelUmrissTest() { Kompositor::setzen(schalter); }
    ~PanelUmrissTest() override { Kompositor::setzen(nullptr); }

    std::shared_ptr<KompositorSchalter> schalter = std::make_shared<KompositorSchalter>(false);
};

TEST_F(PanelUmrissTest, EachPanelIsCutToWhatItDrawsAndWholeWithACompositor)
{
    Animationsuhr uhr;
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));

    // The folded bar: its grip's capsule, without the window's corners.
    const auto ecken = [](const QWindow& w) {
        return QList<QPoint>{{0, 0}, {w.width() - 1, 0}, {0, w.height() - 1}, {w.width() - 1, w.height() - 1}};
    };
    ASSERT_TRUE(warteBis([&] { return pill().mask().contains(mitteVon(u"griff"_s)); }));
    for (const QPoint& ecke : ecken(pill()))
        EXPECT_FALSE(pill().mask().contains(ecke)) << ecke.x() << ", " << ecke.y();

    // Unfolded: the buttons join, the gaps between them stay open.
    anzeige().melde(true);
    uhr.vorspulen(1000);
    ASSERT_TRUE(warteBis([&] { return pill().mask().contains(mitteVon(u"zettelKnopf"_s)); }));
    EXPECT_TRUE(pill().mask().contains(mitteVon(u"diktatKnopf"_s)));
    const QQuickItem* griff = finde(pill().inhalt(), u"griff"_s);
    const QPointF luecke = griff->mapToScene(QPointF(griff->width() + 2.5, griff->height() / 2));
    EXPECT_FALSE(pill().mask().contains(luecke.toPoint()));

    // A compositing manager starts: the whole window again, soft edges and all; it stops: cut again.
    schalter->schalte(true);
    EXPECT_TRUE(pill().mask().isEmpty());
    schalter->schalte(false);
    EXPECT_TRUE(pill().mask().contains(mitteVon(u"diktatKnopf"_s)));

    // A take: the capsule of the pill, whatever size its content gives it.
    anzeige().melde(false);
    zeit->vorspulen(1);
    uhr.vorspulen(200);
    nimmAuf();
    ASSERT_TRUE(warteBis([this] { return pill().size() == QSize(113, 32); }));
    uhr.vorspulen(500);
    ASSERT_TRUE(warteBis([&] { return pill().mask().contains(QPoint(56, 16)); }));
    EXPECT_EQ(pill().mask().boundingRect(), QRect(0, 0, 113, 32));
    for (const QPoint& ecke : ecken(pill()))
        EXPECT_FALSE(pill().mask().contains(ecke)) << ecke.x() << ", " << ecke.y();
    ASSERT_TRUE(sitzung->escapePressed());
    uhr.vorspulen(500);
    EXPECT_TRUE(warteBis([&] { return pill().mask().boundingRect() == QRect(QPoint(0, 0), pill().size()); }))
        << ::testing::PrintToString(pill().size());
    sitzung->cancel(true);
}

TEST_F(PanelUmrissTest, TheDockFieldsAloneShowWhileThePillIsDragged)
{
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));
    // The pointer on the grip unfolds the bar, which places its panel anew.
    QTest::mouseMove(&pill(), mitteVon(u"griff"_s));
    ASSERT_TRUE(anzeige().offen());
    const QPoint griff = pill().position() + mitteVon(u"griff"_s);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, griff - pill().position());
    ziehe(griff, griff + QPoint(-200, -150));
    FloatingPanel& felder = steuerung->feldPanel();
    ASSERT_TRUE(felder.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&felder));

    // Every field is in the cut, the screen between them is not.
    ASSERT_TRUE(warteBis([&] { return !felder.mask().isEmpty(); }));
    for (int nr = 0; nr < 12; ++nr) {
        const QQuickItem* f = feld(nr);
        ASSERT_TRUE(f) << nr;
        EXPECT_TRUE(felder.mask().contains(f->mapToScene(QPointF(f->width() / 2, f->height() / 2)).toPoint())) << nr;
    }
    const QRect vollerSchirm(QPoint(0, 0), felder.size());
    EXPECT_FALSE(felder.mask().contains(vollerSchirm.center()));
    int flaeche = 0;
    for (const QRect& r : felder.mask())
        flaeche += r.width() * r.height();
    EXPECT_LT(flaeche, vollerSchirm.width() * vollerSchirm.height() / 4);
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, griff + QPoint(-200, -150) - pill().position());
    EXPECT_FALSE(felder.isVisible());
}

// ---- Tooltips -------------------------------------------------------------------------------------

TEST_F(PanelTest, TheBarsTooltipStandsBesideItInTheDarkLookAndGoesWhenADragStarts)
{
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pill()));
    QTest::mouseMove(&pill(), mitteVon(u"griff"_s));
    ASSERT_TRUE(anzeige().offen());
    QQuickItem* griff = finde(pill().inhalt(), u"griff"_s);
    QQuickItem* knopf = finde(pill().inhalt(), u"diktatKnopf"_s);

    // Above the bar docked at the bottom, clear of its row, the dark card with the light line.
    Kurzhilfe::zeigen(knopf, u"Diktat starten"_s);
    FloatingPanel* hilfe = Kurzhilfe::panel();
    ASSERT_TRUE(hilfe && hilfe->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hilfe));
    EXPECT_FALSE(hilfe->geometry().intersects(pill().geometry()))
        << "tooltip " << hilfe->geometry().y() << "+" << hilfe->height() << ", bar " << pill().geometry().y();
    EXPECT_LT(hilfe->geometry().bottom(), pill().geometry().top());
    const QPoint knopfMitte = pill().position() + mitteVon(u"diktatKnopf"_s);
    EXPECT_NEAR(hilfe->geometry().center().x(), knopfMitte.x(), 1);
    EXPECT_EQ(finde(hilfe->inhalt(), u"zeile"_s)->property("text").toString(), u"Diktat starten"_s);
    EXPECT_EQ(finde(hilfe->inhalt(), u"flaeche"_s)->property("color").value<QColor>(), QColor(u"#0A0C12"_s));
    EXPECT_EQ(finde(hilfe->inhalt(), u"zeile"_s)->property("color").value<QColor>().rgba(),
              QColor::fromRgbF(1, 1, 1, 0.94f).rgba());
    const QImage bild = hilfe->grabWindow();
    const QRgb grund = bild.pixel(bild.width() / 2, 2 * int(hilfe->devicePixelRatio()));
    EXPECT_LT(qMax(qRed(grund), qMax(qGreen(grund), qBlue(grund))), 40) << std::hex << grund;
    EXPECT_TRUE(hilfe->flags().testFlag(Qt::WindowDoesNotAcceptFocus));

    // Another item's tooltip takes its place.
    Kurzhilfe::zeigen(griff, u"Ziehen zum Verschieben"_s);
    EXPECT_EQ(Kurzhilfe::panel(), hilfe);
    EXPECT_EQ(finde(hilfe->inhalt(), u"zeile"_s)->property("text").toString(), u"Ziehen zum Verschieben"_s);

    // Taken by the grip and moved: the tooltip goes, and none comes while the button is held.
    const QPoint start = pill().position() + mitteVon(u"griff"_s);
    QTest::mousePress(&pill(), Qt::LeftButton, {}, start - pill().position());
    ziehe(start, start + QPoint(-60, -40));
    ASSERT_TRUE(steuerung->wirdGezogen());
    EXPECT_EQ(Kurzhilfe::panel(), nullptr);
    Kurzhilfe::zeigen(griff, u"Ziehen zum Verschieben"_s);
    EXPECT_EQ(Kurzhilfe::panel(), nullptr);
    QTest::mouseRelease(&pill(), Qt::LeftButton, {}, start + QPoint(-60, -40) - pill().position());
    Kurzhilfe::schliessen();
}

} // namespace

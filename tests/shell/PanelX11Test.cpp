// The pill panel under a window manager (openbox, on an X server of these tests' own): showing or
// clicking it leaves the input focus with the window of another program, it stays above that
// window when the window is raised again, it keeps its marks for every workspace, and the user's
// pointer drags it to another docking place.
#include "platform/linux/X11Schwebefenster.h"
#include "session/SitzungTest.h"
#include "shell/PanelController.h"
#include "support/FremdesFenster.h"

#include <QTest>
#include <QCoreApplication>
#include <QWindow>

#include "support/XSicht.h"

namespace {

class PanelX11Test : public SitzungTest
{
public:
    PanelX11Test()
    {
        Schwebefenster::setzen(std::make_shared<X11Schwebefenster>());
        steuerung = std::make_unique<PanelController>(
            sitzung.get(), [this] { return einstellungen; }, zeit);
        // As the program's start does: the bar's buttons and the take's contents follow its first
        // frame (here, with the bar not shown yet, the next turn of the event loop).
        steuerung->nachDemErstenBild({});
        QCoreApplication::processEvents();
    }
    ~PanelX11Test() override
    {
        steuerung.reset();
        Schwebefenster::setzen(nullptr);
    }

    Window pill() const { return Window(steuerung->pillPanel().winId()); }
    Window anderes() const { return Window(fenster.fenster()); }

    /// True when `bedingung` comes to hold within `ms` (the X server and its window manager answer
    /// in their own time).
    static bool wird(const std::function<bool()>& bedingung, int ms = 60000) { return QTest::qWaitFor(bedingung, ms); }
    /// Whether the input focus leaves the other program's window within a moment.
    bool fokusWandert() const
    {
        return QTest::qWaitFor([this] { return x.aktiv() != anderes() || x.fokus() != anderes(); }, 300);
    }

    XSicht x;
    FremdesFenster fenster;
    std::unique_ptr<PanelController> steuerung;
};

TEST_F(PanelX11Test, ThePillNeverTakesTheFocusAndStaysAboveAWindowRaisedAfterIt)
{
    ASSERT_TRUE(x.verbunden());
    ASSERT_NE(fenster.fenster(), 0u);
    if (!wird([this] { return x.aktiv() == anderes(); }, 2000))
        x.aktiviere(anderes());
    ASSERT_TRUE(wird([this] { return x.aktiv() == anderes() && x.fokus() == anderes(); }));

    // Shown, then clicked: the focus stays where it was.
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(wird([this] { return x.verwaltet(pill()) && steuerung->pillPanel().isExposed(); }));
    EXPECT_FALSE(fokusWandert());
    x.klicke(steuerung->pillPanel().geometry().center());
    EXPECT_FALSE(fokusWandert());
    EXPECT_FALSE(steuerung->pillPanel().isActive());

    // A window of this program that does take the focus comes up over the other one ...
    QWindow decke;
    decke.setGeometry(steuerung->pillPanel().geometry().adjusted(-40, -40, 40, 40));
    decke.show();
    decke.requestActivate();
    ASSERT_TRUE(wird([&] { return x.aktiv() == Window(decke.winId()); }));
    EXPECT_GT(x.hoehe(pill()), x.hoehe(Window(decke.winId())));

    // ... and the other one is activated and raised over it again: the pill stays on top.
    x.aktiviere(anderes());
    ASSERT_TRUE(wird([&] { return x.aktiv() == anderes() && x.hoehe(anderes()) > x.hoehe(Window(decke.winId())); }));
    EXPECT_GT(x.hoehe(pill()), x.hoehe(anderes()));
}

TEST_F(PanelX11Test, ThePillIsOnEveryWorkspaceOutOfTheTaskBarEachTimeItIsShown)
{
    ASSERT_TRUE(x.verbunden());
    for (int mal = 0; mal < 2; ++mal) {
        einstellungen.leisteImmerZeigen = true;
        steuerung->leisteNeuAusrichten();
        ASSERT_TRUE(wird([this] { return x.verwaltet(pill()); })) << "showing " << mal;
        EXPECT_EQ(x.arbeitsflaeche(pill()), 0xFFFFFFFFUL) << "showing " << mal;
        for (const char* zustand : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            EXPECT_TRUE(x.hatZustand(pill(), zustand)) << zustand << ", showing " << mal;

        // Hidden, the window manager lets go of it and forgets its marks.
        einstellungen.leisteImmerZeigen = false;
        steuerung->leisteNeuAusrichten();
        ASSERT_TRUE(wird([this] { return !x.verwaltet(pill()); })) << "hiding " << mal;
    }
}

TEST_F(PanelX11Test, TheUsersPointerDragsThePillToAnotherPlace)
{
    ASSERT_TRUE(x.verbunden());
    QList<Andockplatz> geschrieben;
    steuerung->positionGeaendert = [this, &geschrieben](PillPosition kante, double lage) {
        geschrieben.append({kante, lage});
        einstellungen.pillPosition = kante;
        einstellungen.pillOffset = lage;
        steuerung->leisteNeuAusrichten();
    };
    steuerung->leisteNeuAusrichten();
    FloatingPanel& panel = steuerung->pillPanel();
    ASSERT_TRUE(wird([&] { return x.verwaltet(pill()) && panel.isExposed(); }));

    // On the bar's grip (its left end), which unfolds it; then pressed and moved in steps.
    const auto griff = [&] { return panel.geometry().topLeft() + QPoint(8, panel.height() / 2); };
    x.zeiger(griff());
    ASSERT_TRUE(wird([&] { return steuerung->anzeige().offen(); }));
    const QPoint von = griff();
    x.zeiger(von);
    // The window manager moves the unfolded bar's frame in its own time; a press before lands elsewhere.
    ASSERT_TRUE(wird([&] { return x.unterDemZeiger() == pill(); }));
    x.taste(true);
    const QRect sichtbar = panel.screen()->availableGeometry();
    const QPoint nach = von + QPoint(sichtbar.right() - 60, sichtbar.center().y()) - panel.geometry().center();
    for (int i = 1; i <= 10; ++i) {
        x.zeiger(von + (nach - von) * i / 10);
        ASSERT_TRUE(wird([&] {
            return panel.geometry().topLeft() + QPoint(8, panel.height() / 2) == von + (nach - von) * i / 10;
        })) << "step "
            << i;
    }
    ASSERT_TRUE(wird([&] { return steuerung->feldPanel().isVisible() && steuerung->wirdGezogen(); }));
    // The fields let the pointer through: the pill stays above them.
    EXPECT_TRUE(wird([&] { return x.hoehe(pill()) > x.hoehe(Window(steuerung->feldPanel().winId())); }))
        << x.hoehe(pill()) << " " << x.hoehe(Window(steuerung->feldPanel().winId()));

    // Released: the place is written back and the pill glides there.
    x.taste(false);
    ASSERT_TRUE(wird([&] { return !geschrieben.isEmpty(); }));
    EXPECT_EQ(geschrieben, QList<Andockplatz>{(Andockplatz{PillPosition::right, 0.5})});
    EXPECT_FALSE(steuerung->wirdGezogen());
    ASSERT_TRUE(wird([&] { return !steuerung->feldPanel().isVisible(); }));
    EXPECT_TRUE(wird([&] { return sichtbar.right() - panel.geometry().right() == 14 && steuerung->zeigtSenkrecht(); }));
}

} // namespace

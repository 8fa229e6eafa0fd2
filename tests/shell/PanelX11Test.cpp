// The pill panel under a window manager (openbox, on an X server of these tests' own): showing or
// clicking it leaves the input focus with the window of another program, it stays above that
// window when the window is raised again, it keeps its marks for every workspace, and the user's
// pointer drags it to another docking place.
#include "platform/linux/X11Schwebefenster.h"
#include "session/SitzungTest.h"
#include "shell/PanelController.h"
#include "support/FremdesFenster.h"

#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

// Xlib's KeyCode type would clash with the program's key-code names.
#define KeyCode XKeyCode
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

namespace {

/// What the X server and its window manager say, on a connection of the test's own.
class XSicht
{
public:
    XSicht()
        : m_display(XOpenDisplay(nullptr))
    {
        if (m_display)
            m_wurzel = DefaultRootWindow(m_display);
    }
    ~XSicht()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XSicht(const XSicht&) = delete;
    XSicht& operator=(const XSicht&) = delete;

    bool verbunden() const { return m_display != nullptr; }
    Atom atom(const char* name) const { return XInternAtom(m_display, name, False); }

    /// The 32-bit values of a window's property of type `typ`.
    std::vector<unsigned long> lese(Window fenster, const char* eigenschaft, Atom typ) const
    {
        Atom tatsaechlich = None;
        int format = 0;
        unsigned long anzahl = 0, rest = 0;
        unsigned char* daten = nullptr;
        std::vector<unsigned long> werte;
        if (XGetWindowProperty(m_display, fenster, atom(eigenschaft), 0, 1024, False, typ, &tatsaechlich, &format,
                               &anzahl, &rest, &daten)
                == Success
            && daten && tatsaechlich == typ && format == 32) {
            // Xlib hands 32-bit values as longs, sign-extended.
            const auto* l = reinterpret_cast<const unsigned long*>(daten);
            for (unsigned long i = 0; i < anzahl; ++i)
                werte.push_back(l[i] & 0xFFFFFFFFUL);
        }
        if (daten)
            XFree(daten);
        return werte;
    }

    Window aktiv() const
    {
        const auto werte = lese(m_wurzel, "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return werte.empty() ? None : Window(werte.front());
    }
    Window fokus() const
    {
        Window fenster = None;
        int zurueck = 0;
        XGetInputFocus(m_display, &fenster, &zurueck);
        return fenster;
    }
    /// Whether the window manager manages `fenster` (lists it among its clients).
    bool verwaltet(Window fenster) const
    {
        const auto liste = lese(m_wurzel, "_NET_CLIENT_LIST", XA_WINDOW);
        return std::find(liste.begin(), liste.end(), fenster) != liste.end();
    }
    bool hatZustand(Window fenster, const char* zustand) const
    {
        const auto zustaende = lese(fenster, "_NET_WM_STATE", XA_ATOM);
        return std::find(zustaende.begin(), zustaende.end(), atom(zustand)) != zustaende.end();
    }
    unsigned long arbeitsflaeche(Window fenster) const
    {
        const auto werte = lese(fenster, "_NET_WM_DESKTOP", XA_CARDINAL);
        return werte.empty() ? 0 : werte.front();
    }

    /// The place of the frame around `fenster` among the root's children, bottom first; -1 if none.
    int hoehe(Window fenster) const
    {
        Window rahmen = fenster;
        for (int tiefe = 0; tiefe < 16; ++tiefe) {
            Window wurzel = None, eltern = None;
            Window* kinder = nullptr;
            unsigned int anzahl = 0;
            if (!XQueryTree(m_display, rahmen, &wurzel, &eltern, &kinder, &anzahl))
                return -1;
            if (kinder)
                XFree(kinder);
            if (eltern == m_wurzel)
                break;
            rahmen = eltern;
        }
        Window wurzel = None, eltern = None;
        Window* kinder = nullptr;
        unsigned int anzahl = 0;
        if (!XQueryTree(m_display, m_wurzel, &wurzel, &eltern, &kinder, &anzahl))
            return -1;
        const auto stelle = std::find(kinder, kinder + anzahl, rahmen);
        const int ergebnis = stelle == kinder + anzahl ? -1 : int(stelle - kinder);
        if (kinder)
            XFree(kinder);
        return ergebnis;
    }

    /// Asks the window manager to activate `fenster`, as a task bar would.
    void aktiviere(Window fenster) const
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenster;
        e.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2; // from a pager or task bar
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, m_wurzel, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(m_display);
    }

    /// A click of the left button at `punkt`, as the user's.
    void klicke(QPoint punkt) const
    {
        XTestFakeMotionEvent(m_display, -1, punkt.x(), punkt.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
    }

    /// The pointer to `punkt`, its left button pressed (`gedrueckt`) or not, as the user's.
    void zeiger(QPoint punkt) const
    {
        XTestFakeMotionEvent(m_display, -1, punkt.x(), punkt.y(), CurrentTime);
        XSync(m_display, False);
    }
    void taste(bool gedrueckt) const
    {
        XTestFakeButtonEvent(m_display, 1, gedrueckt, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display* m_display;
    Window m_wurzel = None;
};

class PanelX11Test : public SitzungTest
{
public:
    PanelX11Test()
    {
        Schwebefenster::setzen(std::make_shared<X11Schwebefenster>());
        steuerung = std::make_unique<PanelController>(
            sitzung.get(), [this] { return einstellungen; }, zeit);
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
    static bool wird(const std::function<bool()>& bedingung, int ms = 5000) { return QTest::qWaitFor(bedingung, ms); }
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
    EXPECT_GT(x.hoehe(pill()), x.hoehe(Window(steuerung->feldPanel().winId())));

    // Released: the place is written back and the pill glides there.
    x.taste(false);
    ASSERT_TRUE(wird([&] { return !geschrieben.isEmpty(); }));
    EXPECT_EQ(geschrieben, QList<Andockplatz>{(Andockplatz{PillPosition::right, 0.5})});
    EXPECT_FALSE(steuerung->wirdGezogen());
    ASSERT_TRUE(wird([&] { return !steuerung->feldPanel().isVisible(); }));
    EXPECT_TRUE(wird([&] { return sichtbar.right() - panel.geometry().right() == 14 && steuerung->zeigtSenkrecht(); }));
}

} // namespace

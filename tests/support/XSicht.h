#pragma once

// Included after every Qt header: Xlib's macros (None, KeyPress, FocusIn, ...) would clash with Qt's names.
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

// Xlib's KeyCode type would clash with the program's key-code names.
#define KeyCode XKeyCode
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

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
    Display* display() const { return m_display; }
    Window wurzel() const { return m_wurzel; }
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

    /// The innermost window the X server finds under the pointer, through every frame and shape.
    Window unterDemZeiger() const
    {
        Window fenster = m_wurzel, kind = None, wurzel = None;
        int wx = 0, wy = 0, x = 0, y = 0;
        unsigned int knoepfe = 0;
        while (XQueryPointer(m_display, fenster, &wurzel, &kind, &wx, &wy, &x, &y, &knoepfe) && kind != None)
            fenster = kind;
        return fenster;
    }

    /// Asks the window manager to activate `fenster`, as a task bar would.
    void aktiviere(Window fenster) const
    {
        // Source 2: from a pager or task bar.
        anDenFenstermanager(fenster, "_NET_ACTIVE_WINDOW", {2, CurrentTime});
    }

    /// Asks the window manager to close `fenster`, as its close button does.
    void schliesse(Window fenster) const
    {
        anDenFenstermanager(fenster, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
    }

    /// Sends the window manager the request `art` about `fenster` with its first two data words.
    void anDenFenstermanager(Window fenster, const char* art, std::array<long, 2> daten) const
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenster;
        e.xclient.message_type = atom(art);
        e.xclient.format = 32;
        e.xclient.data.l[0] = daten[0];
        e.xclient.data.l[1] = daten[1];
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

    /// Waits until the window manager has handled what was sent to it before: it answers a new
    /// window's request for its frame extents in turn, so a click it held back to focus a window
    /// has gone on to that window's program by then.
    bool fenstermanagerHatAufgeholt() const
    {
        const Window fenster = XCreateSimpleWindow(m_display, m_wurzel, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(m_display, fenster, PropertyChangeMask);
        const Atom ausmasse = atom("_NET_FRAME_EXTENTS");
        anDenFenstermanager(fenster, "_NET_REQUEST_FRAME_EXTENTS", {0, 0});
        const bool beantwortet = warteAuf([&](const XEvent& e) {
            return e.type == PropertyNotify && e.xproperty.window == fenster && e.xproperty.atom == ausmasse;
        });
        XDestroyWindow(m_display, fenster);
        XFlush(m_display);
        return beantwortet;
    }

    /// Waits until the program of `fenster` has read everything sent to that window before: it
    /// answers a _NET_WM_PING in turn.
    bool hatAufgeholt(Window fenster)
    {
        // The answer goes to the root window, for those that watch its structure.
        XSelectInput(m_display, m_wurzel, StructureNotifyMask);
        const Atom protokolle = atom("WM_PROTOCOLS");
        const Atom ping = atom("_NET_WM_PING");
        const long marke = ++m_pings;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = fenster;
        e.xclient.message_type = protokolle;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(ping);
        e.xclient.data.l[1] = marke;
        e.xclient.data.l[2] = long(fenster);
        XSendEvent(m_display, fenster, False, NoEventMask, &e);
        XFlush(m_display);
        return warteAuf([&](const XEvent& antwort) {
            return antwort.type == ClientMessage && antwort.xclient.message_type == protokolle
                && Atom(antwort.xclient.data.l[0]) == ping && antwort.xclient.data.l[1] == marke;
        });
    }

private:
    /// Waits up to 60 s for an event on this connection that `passt`, with the test's events served.
    template<typename Passt>
    bool warteAuf(Passt passt) const
    {
        return QTest::qWaitFor(
            [&] {
                XEvent e;
                while (XPending(m_display)) {
                    XNextEvent(m_display, &e);
                    if (passt(e))
                        return true;
                }
                return false;
            },
            60000);
    }

    Display* m_display;
    Window m_wurzel = None;
    long m_pings = 0;
};

#pragma once

// Included after every Qt header: Xlib's macros (None, KeyPress, FocusIn, ...) would clash with Qt's names.
#include <QPoint>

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

private:
    Display* m_display;
    Window m_wurzel = None;
};

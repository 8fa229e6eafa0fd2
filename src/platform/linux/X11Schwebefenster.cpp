#include "platform/linux/X11Schwebefenster.h"

#include "platform/linux/X11Eigenschaften.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

struct X11Schwebefenster::Verbindung {
    Display* display = nullptr;
    Atom zustand = None;
    Atom arbeitsflaeche = None;
    std::vector<Atom> marken;

    Verbindung()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        zustand = XInternAtom(display, "_NET_WM_STATE", False);
        arbeitsflaeche = XInternAtom(display, "_NET_WM_DESKTOP", False);
        for (const char* name :
             {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
            marken.push_back(XInternAtom(display, name, False));
    }
    ~Verbindung()
    {
        if (display)
            XCloseDisplay(display);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    /// The states already on the window (Qt puts its own there when it maps the window and keeps ours).
    std::vector<Atom> zustaende(Window fenster) const { return x11::werte(display, fenster, zustand, XA_ATOM, 1024); }
};

X11Schwebefenster::X11Schwebefenster()
    : m_verbindung(std::make_unique<Verbindung>())
{}

X11Schwebefenster::~X11Schwebefenster() = default;

void X11Schwebefenster::vorbereiten(quint64 id)
{
    markieren(id, 0);
    Display* const display = m_verbindung->display;
    if (!display || id == 0)
        return;
    const x11::Fehlerfalle falle(display);
    const unsigned long ueberall = 0xFFFFFFFFUL;
    XChangeProperty(display, Window(id), m_verbindung->arbeitsflaeche, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&ueberall), 1);
    // The trap's sync puts it on the server before the window is mapped through Qt's own connection.
}

void X11Schwebefenster::obenHalten(quint64 id)
{
    // Not sticky: a regular window stays on the workspace it was opened on.
    markieren(id, 1);
}

void X11Schwebefenster::hierher(quint64 id)
{
    Display* const display = m_verbindung->display;
    if (!display || id == 0)
        return;
    const x11::Fehlerfalle falle(display);
    const Window wurzel = DefaultRootWindow(display);
    const std::vector<unsigned long> jetzt =
        x11::werte(display, wurzel, XInternAtom(display, "_NET_CURRENT_DESKTOP", False), XA_CARDINAL, 1);
    if (jetzt.empty())
        return;
    const auto fenster = Window(id);
    const unsigned long arbeitsflaeche = jetzt.front();
    XChangeProperty(display, fenster, m_verbindung->arbeitsflaeche, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&arbeitsflaeche), 1);
    // A mapped window is moved by the window manager, which is asked as a pager asks.
    XEvent ereignis{};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = fenster;
    ereignis.xclient.message_type = m_verbindung->arbeitsflaeche;
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = long(arbeitsflaeche);
    ereignis.xclient.data.l[1] = 2;
    XSendEvent(display, wurzel, False, SubstructureRedirectMask | SubstructureNotifyMask, &ereignis);
}

void X11Schwebefenster::markieren(quint64 id, std::size_t ab)
{
    Display* const display = m_verbindung->display;
    if (!display || id == 0)
        return;
    const auto fenster = Window(id);
    // The window may be gone by now; that is no reason to end the program.
    const x11::Fehlerfalle falle(display);

    std::vector<Atom> zustaende = m_verbindung->zustaende(fenster);
    for (std::size_t i = ab; i < m_verbindung->marken.size(); ++i) {
        const Atom marke = m_verbindung->marken[i];
        if (std::find(zustaende.begin(), zustaende.end(), marke) == zustaende.end())
            zustaende.push_back(marke);
    }
    XChangeProperty(display, fenster, m_verbindung->zustand, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(zustaende.data()), int(zustaende.size()));
}

#include "platform/linux/XTestTastensender.h"

#include "platform/linux/EigeneTasten.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <initializer_list>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto abfrageAbstand = 10ms;
constexpr auto hoechstensWarten = 1s;

} // namespace

struct XTestTastensender::Verbindung {
    Display* display = nullptr;

    Verbindung()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        int ereignis = 0, fehler = 0, hauptversion = 0, unterversion = 0;
        if (!XTestQueryExtension(display, &ereignis, &fehler, &hauptversion, &unterversion)) {
            XCloseDisplay(display);
            display = nullptr;
        }
    }
    ~Verbindung()
    {
        if (display)
            XCloseDisplay(display);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    /// True while any key bound to a modifier (Shift, Control, Alt, Super, AltGr, ...) is down.
    bool modifikatorGedrueckt() const
    {
        if (!display)
            return false;
        char tasten[32] = {};
        XQueryKeymap(display, tasten);
        XModifierKeymap* belegung = XGetModifierMapping(display);
        if (!belegung)
            return false;
        bool gedrueckt = false;
        for (int i = 0; i < 8 * belegung->max_keypermod && !gedrueckt; ++i) {
            const KeyCode code = belegung->modifiermap[i];
            gedrueckt = code != 0 && (tasten[code / 8] & (1 << (code % 8)));
        }
        XFreeModifiermap(belegung);
        return gedrueckt;
    }

    /// Presses the keys in order, then releases them in reverse order.
    void tippe(std::initializer_list<KeySym> symbole)
    {
        if (!display)
            return;
        std::vector<KeyCode> codes;
        for (const KeySym symbol : symbole) {
            const KeyCode code = XKeysymToKeycode(display, symbol);
            if (code == 0)
                return; // not on this keyboard
            codes.push_back(code);
        }
        for (const KeyCode code : codes)
            sende(code, true);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            sende(*it, false);
        XSync(display, False);
    }

    void sende(KeyCode code, bool druck)
    {
        eigeneTasten::gesendet(code);
        XTestFakeKeyEvent(display, code, druck ? True : False, CurrentTime);
    }
};

QCoro::Task<void> XTestTastensender::fuegeEin(std::shared_ptr<Verbindung> verbindung,
                                              std::shared_ptr<Zeitgeber> zeitgeber, bool terminal)
{
    // The user's modifiers would turn Ctrl+V into another shortcut; wait for them a short while.
    const Zeitgeber::Dauer bis = zeitgeber->jetzt() + hoechstensWarten;
    while (verbindung->modifikatorGedrueckt() && zeitgeber->jetzt() < bis)
        co_await zeitgeber->schlafe(abfrageAbstand);
    if (terminal)
        verbindung->tippe({XK_Control_L, XK_Shift_L, XK_v});
    else
        verbindung->tippe({XK_Control_L, XK_v});
}

XTestTastensender::XTestTastensender(std::shared_ptr<Zeitgeber> zeitgeber)
    : m_verbindung(std::make_shared<Verbindung>())
    , m_zeitgeber(std::move(zeitgeber))
{}

XTestTastensender::~XTestTastensender() = default;

bool XTestTastensender::verbunden() const
{
    return m_verbindung->display != nullptr;
}

QCoro::Task<void> XTestTastensender::einfuegen(bool terminal)
{
    return fuegeEin(m_verbindung, m_zeitgeber, terminal);
}

void XTestTastensender::enter()
{
    m_verbindung->tippe({XK_Return});
}

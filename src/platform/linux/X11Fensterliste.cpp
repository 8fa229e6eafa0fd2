#include "platform/linux/X11Fensterliste.h"

#include "platform/linux/X11Eigenschaften.h"

#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

/// At most this many windows are read of the client list.
constexpr long hoechstensFenster = 4096;

} // namespace

struct X11Fensterliste::Verbindung {
    Display* display = nullptr;
    Window wurzel = None;
    Atom clientListe = None;
    Atom aktivesFenster = None;
    Atom netName = None;
    Atom pid = None;
    /// The active window last seen, so only a change is reported.
    Window zuletztAktiv = None;
    std::unique_ptr<QSocketNotifier> melder;

    explicit Verbindung(Display* d)
        : display(d)
        , wurzel(DefaultRootWindow(d))
        , clientListe(XInternAtom(d, "_NET_CLIENT_LIST", False))
        , aktivesFenster(XInternAtom(d, "_NET_ACTIVE_WINDOW", False))
        , netName(XInternAtom(d, "_NET_WM_NAME", False))
        , pid(XInternAtom(d, "_NET_WM_PID", False))
    {}
    ~Verbindung()
    {
        melder.reset();
        XCloseDisplay(display);
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    /// An 8-bit text property, at most `hoechstensBytes` of it; none when the window has none or is gone.
    std::optional<QByteArray> text(Window fenster, Atom eigenschaft, Atom* typ = nullptr) const
    {
        const auto gelesen =
            x11::lies(display, fenster, eigenschaft, AnyPropertyType, Fensterliste::hoechstensBytes / 4);
        if (!gelesen || gelesen->typ == None || gelesen->format != 8)
            return std::nullopt;
        if (typ)
            *typ = gelesen->typ;
        return gelesen->daten;
    }

    /// The window's title: `_NET_WM_NAME` (UTF-8), else `WM_NAME` (Latin-1 as STRING, else taken as UTF-8).
    QString titel(Window fenster) const
    {
        Atom typ = None;
        if (const auto name = text(fenster, netName, &typ))
            return QString::fromUtf8(x11::ganzeZeichen(*name));
        const auto name = text(fenster, XA_WM_NAME, &typ);
        if (!name)
            return {};
        return typ == XA_STRING ? QString::fromLatin1(*name) : QString::fromUtf8(x11::ganzeZeichen(*name));
    }

    /// What the window says of itself; none when it is gone. Call inside a Fehlerfalle.
    std::optional<Fenster> beschreibe(Window fenster) const
    {
        XWindowAttributes merkmale;
        if (XGetWindowAttributes(display, fenster, &merkmale) == 0)
            return std::nullopt;
        Fenster ergebnis;
        ergebnis.id = fenster;
        ergebnis.titel = titel(fenster);
        // WM_CLASS: the instance and the class, each ended by a NUL. Written by the programs in their
        // own encoding, which is UTF-8 today.
        if (const auto klasse = text(fenster, XA_WM_CLASS)) {
            const QList<QByteArray> teile = klasse->split('\0');
            ergebnis.instanz = QString::fromUtf8(x11::ganzeZeichen(teile.value(0)));
            ergebnis.klasse = QString::fromUtf8(x11::ganzeZeichen(teile.value(1)));
        }
        if (const auto p = x11::werte(display, fenster, pid, XA_CARDINAL); !p.empty())
            ergebnis.pid = qint64(p.front());
        return ergebnis;
    }
};

X11Fensterliste::X11Fensterliste(QByteArray display)
{
    Display* verbunden = XOpenDisplay(display.isEmpty() ? nullptr : display.constData());
    if (!verbunden)
        return;
    d = std::make_unique<Verbindung>(verbunden);
    // The events first, then the value: no change falls between the two.
    XSelectInput(d->display, d->wurzel, PropertyChangeMask);
    {
        const x11::Fehlerfalle falle(d->display);
        d->zuletztAktiv = x11::fensterIn(d->display, d->wurzel, d->aktivesFenster);
    }
    d->melder = std::make_unique<QSocketNotifier>(ConnectionNumber(d->display), QSocketNotifier::Read);
    QObject::connect(d->melder.get(), &QSocketNotifier::activated, &m_kontext, [this] { lese(); });
    leseSpaeter();
}

X11Fensterliste::~X11Fensterliste() = default;

bool X11Fensterliste::lesbar()
{
    if (!d)
        return false;
    bool ja = false;
    {
        const x11::Fehlerfalle falle(d->display);
        ja = x11::wmUnterstuetzt(d->display, d->clientListe);
    }
    leseSpaeter();
    return ja;
}

QList<Fenster> X11Fensterliste::fenster()
{
    if (!lesbar())
        return {};
    QList<Fenster> liste;
    {
        const x11::Fehlerfalle falle(d->display);
        for (const unsigned long w : x11::werte(d->display, d->wurzel, d->clientListe, XA_WINDOW, hoechstensFenster)) {
            // A window closed meanwhile is left out.
            if (auto beschrieben = d->beschreibe(w))
                liste.append(std::move(*beschrieben));
        }
    }
    leseSpaeter();
    return liste;
}

void X11Fensterliste::leseSpaeter()
{
    // Replies read events into Xlib's queue, where the socket notifier never sees them.
    if (d && XQLength(d->display) > 0)
        QMetaObject::invokeMethod(
            &m_kontext, [this] { lese(); }, Qt::QueuedConnection);
}

void X11Fensterliste::lese()
{
    if (!d)
        return;
    bool geaendert = false;
    // XPending sends what is buffered and reads what the socket holds; the loop ends only once
    // Xlib's queue is empty too.
    while (XPending(d->display) > 0) {
        XEvent ereignis;
        XNextEvent(d->display, &ereignis);
        if (ereignis.type == PropertyNotify && ereignis.xproperty.window == d->wurzel
            && ereignis.xproperty.atom == d->aktivesFenster)
            geaendert = true;
    }
    if (!geaendert)
        return;
    std::optional<Fenster> aktiv;
    {
        const x11::Fehlerfalle falle(d->display);
        const Window w = x11::fensterIn(d->display, d->wurzel, d->aktivesFenster);
        // None, or a closed window the window manager left there: no window became active.
        if (w != d->zuletztAktiv && w != None)
            aktiv = d->beschreibe(w);
        d->zuletztAktiv = w;
    }
    leseSpaeter();
    // Last: the receiver may do anything, even end this list.
    if (aktiv && wurdeAktiv)
        wurdeAktiv(*aktiv);
}

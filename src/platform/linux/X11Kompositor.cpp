#include "platform/linux/X11Kompositor.h"

#include <QFuture>
#include <QSocketNotifier>
#include <QtConcurrent/QtConcurrentRun>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <string>

struct X11Kompositor::Verbindung {
    Display* display = nullptr;
    /// The number XFixes' first event has on this connection.
    int ereignisBasis = 0;
    Atom auswahl = None;
    /// Whether the selection had an owner when it was first asked.
    bool laeuftAnfangs = true;

    Verbindung() = default;
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    ~Verbindung()
    {
        if (display)
            XCloseDisplay(display);
    }

    /// Opens the connection, asks for the selection's events and then for its owner (in this
    /// order, so no change falls between the two); null without an X server or XFixes. Blocks:
    /// runs on a worker.
    static std::shared_ptr<Verbindung> oeffne()
    {
        auto v = std::make_shared<Verbindung>();
        v->display = XOpenDisplay(nullptr);
        if (!v->display)
            return nullptr;
        int fehlerBasis = 0, gross = 0, klein = 0;
        if (!XFixesQueryExtension(v->display, &v->ereignisBasis, &fehlerBasis)
            || !XFixesQueryVersion(v->display, &gross, &klein) || gross < 1)
            return nullptr;
        const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(v->display));
        v->auswahl = XInternAtom(v->display, name.c_str(), False);
        XFixesSelectSelectionInput(v->display, DefaultRootWindow(v->display), v->auswahl,
                                   XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                                       | XFixesSelectionClientCloseNotifyMask);
        v->laeuftAnfangs = XGetSelectionOwner(v->display, v->auswahl) != None;
        return v;
    }
};

X11Kompositor::X11Kompositor()
{
    // A connection that arrives after this object is gone closes with the future's result.
    QtConcurrent::run(&Verbindung::oeffne).then(this, [this](std::shared_ptr<Verbindung> verbindung) {
        uebernimm(std::move(verbindung));
    });
}

X11Kompositor::~X11Kompositor()
{
    // The notifier goes before the connection it reads.
    m_leser.reset();
}

void X11Kompositor::uebernimm(std::shared_ptr<Verbindung> verbindung)
{
    if (!verbindung)
        return;
    m_verbindung = std::move(verbindung);
    m_leser = std::make_unique<QSocketNotifier>(ConnectionNumber(m_verbindung->display), QSocketNotifier::Read);
    connect(m_leser.get(), &QSocketNotifier::activated, this, &X11Kompositor::lies);
    setze(m_verbindung->laeuftAnfangs);
    // Events read together with the first answer wait in Xlib's queue, where no notifier sees them.
    lies();
}

void X11Kompositor::lies()
{
    Display* const display = m_verbindung->display;
    // XPending reads what the socket holds without waiting for more.
    while (XPending(display) > 0) {
        XEvent ereignis;
        XNextEvent(display, &ereignis);
        if (ereignis.type != m_verbindung->ereignisBasis + XFixesSelectionNotify)
            continue;
        const auto& auswahl = reinterpret_cast<const XFixesSelectionNotifyEvent&>(ereignis);
        if (auswahl.selection != m_verbindung->auswahl)
            continue;
        // A new owner is a compositing manager that started; a destroyed owner window or a closed
        // client is one that stopped.
        setze(auswahl.subtype == XFixesSetSelectionOwnerNotify && auswahl.owner != None);
    }
}

void X11Kompositor::setze(bool laeuft)
{
    if (laeuft == m_laeuft)
        return;
    m_laeuft = laeuft;
    Q_EMIT geaendert(laeuft);
}

#pragma once

#include "platform/Fensterliste.h"

#include <QByteArray>
#include <QObject>

#include <memory>

/// The window list of an X11 desktop, from the EWMH properties of the window manager, on a
/// connection of its own read on the main thread. Every property of another program is read with
/// a cap of `hoechstensBytes`. Activation is seen through the root window's `_NET_ACTIVE_WINDOW`:
/// only where a window manager keeps it. Without an X server nothing is listed.
class X11Fensterliste : public Fensterliste
{
public:
    /// `display` as for XOpenDisplay; empty means $DISPLAY.
    explicit X11Fensterliste(QByteArray display = {});
    ~X11Fensterliste() override;
    X11Fensterliste(const X11Fensterliste&) = delete;
    X11Fensterliste& operator=(const X11Fensterliste&) = delete;

    bool lesbar() override;
    QList<Fenster> fenster() override;

private:
    struct Verbindung;

    void lese();
    void leseSpaeter();

    std::unique_ptr<Verbindung> d;
    QObject m_kontext;
};

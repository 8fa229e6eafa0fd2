#pragma once

#include <QByteArray>

#include <X11/Xlib.h>

#include <optional>
#include <vector>

/// Window properties read on an Xlib connection of the desktop layer's own, each read with a cap:
/// what another program put there may be of any size.
namespace x11 {

/// Catches the X errors of the requests made while it lives (a window may be gone any moment)
/// instead of ending the program.
class Fehlerfalle
{
public:
    explicit Fehlerfalle(Display* display);
    ~Fehlerfalle();
    Fehlerfalle(const Fehlerfalle&) = delete;
    Fehlerfalle& operator=(const Fehlerfalle&) = delete;

    /// Whether a request since the trap was set failed (after a round trip that brings in every error).
    bool gefangen();

private:
    Display* m_display;
    XErrorHandler m_vorher;
    int m_anfang;
};

/// What was read of a property.
struct Eigenschaft {
    Atom typ = None;          ///< None when the window has no such property (or not of the type asked for)
    int format = 0;           ///< 8, 16 or 32 bits a value
    QByteArray daten;         ///< the values as Xlib hands them (32-bit ones as longs)
    unsigned long anzahl = 0; ///< how many values
};

/// Reads at most `laenge` 32-bit units of a property of type `typ` (or AnyPropertyType), so a huge
/// value is cut on the server, never sent whole. None when the request failed (the window is gone);
/// call inside a Fehlerfalle.
std::optional<Eigenschaft> lies(Display* display, Window fenster, Atom eigenschaft, Atom typ, long laenge);

/// The 32-bit values of a property of type `typ`, at most `hoechstens`.
std::vector<unsigned long> werte(Display* display, Window fenster, Atom eigenschaft, Atom typ, long hoechstens = 1);

/// The window a property names; None without one.
Window fensterIn(Display* display, Window fenster, Atom eigenschaft);

/// True when a running EWMH window manager names `faehigkeit` among what it supports.
bool wmUnterstuetzt(Display* display, Atom faehigkeit);

/// `text` without an incomplete UTF-8 sequence at its end (where a cut fell inside a character).
QByteArray ganzeZeichen(QByteArray text);

} // namespace x11

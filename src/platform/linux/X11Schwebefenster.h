#pragma once

#include "platform/Schwebefenster.h"

#include <memory>

/// The overlays' marks as EWMH properties, on a connection of its own: `_NET_WM_STATE` with
/// sticky, above, skip taskbar and skip pager, and `_NET_WM_DESKTOP` 0xFFFFFFFF (every desktop).
/// Without an X server it marks nothing. Main thread.
class X11Schwebefenster : public Schwebefenster
{
public:
    X11Schwebefenster();
    ~X11Schwebefenster() override;

    void vorbereiten(quint64 fenster) override;
    /// `_NET_WM_STATE` with above, skip taskbar and skip pager.
    void obenHalten(quint64 fenster) override;
    /// `_NET_WM_DESKTOP` the root's `_NET_CURRENT_DESKTOP`: on the window for its next mapping, and
    /// asked of the window manager for a mapped one.
    void hierher(quint64 fenster) override;

private:
    struct Verbindung;
    /// Adds the marks from `ab` on (the first is sticky) to the window's states.
    void markieren(quint64 fenster, std::size_t ab);
    std::unique_ptr<Verbindung> m_verbindung;
};

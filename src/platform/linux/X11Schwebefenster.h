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

private:
    struct Verbindung;
    std::unique_ptr<Verbindung> m_verbindung;
};

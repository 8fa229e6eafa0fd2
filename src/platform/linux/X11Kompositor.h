#pragma once

#include "platform/Kompositor.h"

#include <memory>

class QSocketNotifier;

/// Watches the selection `_NET_WM_CM_S<screen>`, which a compositing manager owns while it runs
/// (EWMH), through XFixes' selection events on an X connection of its own. The connection is
/// opened and first asked on a worker thread; then the main thread only reads the events that
/// arrive, through a socket notifier. Until the first answer, and without an X server or XFixes,
/// it says "composited", which leaves the overlays as they are. Main thread.
class X11Kompositor : public Kompositor
{
    Q_OBJECT

public:
    X11Kompositor();
    ~X11Kompositor() override;

    bool laeuft() const override { return m_laeuft; }

private:
    struct Verbindung;

    /// Takes over the connection the worker opened and the owner it found.
    void uebernimm(std::shared_ptr<Verbindung> verbindung);
    /// Handles every event that has arrived, without waiting for more.
    void lies();
    void setze(bool laeuft);

    std::shared_ptr<Verbindung> m_verbindung;
    std::unique_ptr<QSocketNotifier> m_leser;
    bool m_laeuft = true;
};

#pragma once

#include "platform/Fokus.h"

#include <memory>

/// The focused element through AT-SPI: its editable state, its role, and whether its text selection
/// can be read. Without an accessibility bus it counts as a text field. Every call to an application
/// waits only briefly, so a hung one cannot stall the program. Main thread (libatspi's D-Bus
/// connection is served by the GLib main loop Qt runs there).
class AtspiFokus : public Fokus
{
public:
    /// When the connection to the accessibility bus is made: at once, or with `verbinden` (the
    /// program's start does not wait for the bus; the first judgement connects at the latest).
    enum class Verbindung { sofort, spaeter };

    explicit AtspiFokus(Verbindung verbindung = Verbindung::sofort);
    ~AtspiFokus() override;
    AtspiFokus(const AtspiFokus&) = delete;
    AtspiFokus& operator=(const AtspiFokus&) = delete;

    /// Connects to the accessibility bus and starts following the focus; once.
    void verbinden();

    FocusVerdict urteil() override;

private:
    struct Verfolgung;
    bool m_verbunden = false;
    std::unique_ptr<Verfolgung> m_verfolgung; ///< follows the focus over the bus; none without a bus
};

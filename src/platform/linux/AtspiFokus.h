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
    AtspiFokus();
    ~AtspiFokus() override;
    AtspiFokus(const AtspiFokus&) = delete;
    AtspiFokus& operator=(const AtspiFokus&) = delete;

    FocusVerdict urteil() override;

private:
    struct Verfolgung;
    std::unique_ptr<Verfolgung> m_verfolgung; ///< follows the focus over the bus; none without a bus
};

#pragma once

#include "platform/Tastenpositionen.h"

#include <optional>
#include <vector>

/// The keys of an X11 keyboard by physical position: X11 key codes (the Linux evdev code plus 8)
/// and the settings record's key codes. Super is Command, Alt is Option, AltGr is right Option;
/// Fn is no X11 key. One table for the key source and the hotkey recorder.
class X11Tastenpositionen : public Tastenpositionen
{
public:
    /// The key code of an X11 key; none for a key the table does not know.
    static std::optional<qint64> taste(unsigned int x11Taste);
    /// Every X11 key at the position of a key code.
    static std::vector<unsigned int> x11Tasten(qint64 taste);

    std::optional<qint64> tasteVon(quint32 nativerCode) const override;
};

#pragma once

#include <QtGlobal>

/// Modifier-flag bits of a key event and of a hotkey's mask. The values are the macOS key-event
/// flags, so that settings files stay the same on every platform; the desktop layer maps its own.
namespace ModifierFlag {
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;
inline constexpr quint64 command = 0x100000;
inline constexpr quint64 function = 0x800000;
} // namespace ModifierFlag

/// Virtual key codes (macOS numbering, by physical key position) that rules refer to by name.
namespace KeyCode {
inline constexpr qint64 a = 0;
inline constexpr qint64 s = 1;
inline constexpr qint64 v = 9;
inline constexpr qint64 m = 46;
inline constexpr qint64 returnKey = 36;
inline constexpr qint64 space = 49;
inline constexpr qint64 escape = 53;
inline constexpr qint64 keypadEnter = 76;
inline constexpr qint64 rightCommand = 54;
inline constexpr qint64 leftCommand = 55;
inline constexpr qint64 leftShift = 56;
inline constexpr qint64 capsLock = 57;
inline constexpr qint64 leftOption = 58;
inline constexpr qint64 leftControl = 59;
inline constexpr qint64 rightShift = 60;
inline constexpr qint64 rightOption = 61;
inline constexpr qint64 rightControl = 62;
inline constexpr qint64 function = 63;
} // namespace KeyCode

/// One keyboard event as the desktop layer reports it, in the key codes and flags above.
struct KeyEvent {
    enum class Type { keyDown, keyUp, flagsChanged };

    Type type = Type::keyDown;
    qint64 keyCode = 0;
    quint64 modifierFlags = 0;
    /// The event is one the program made itself (it carries the program's marker).
    bool marker = false;
    /// The key was not held back: it has reached its window already, and swallowing it is no
    /// longer possible. Whoever acts on a key acts only where the window did not get it too.
    bool durchgelassen = false;
};

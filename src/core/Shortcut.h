#pragma once

#include "core/KeyEvent.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

/// One global hotkey: a key with a modifier mask, or a modifier key pressed by itself.
struct Shortcut {
    qint64 keyCode = 0;
    quint64 modifiers = 0; ///< flags that must be held with the key; 0 for modifier-only hotkeys
    bool isModifierOnly = false;

    /// A modifier key by itself, such as right Control.
    static constexpr Shortcut modifierOnly(qint64 keyCode) { return {keyCode, 0, true}; }

    /// Display label: the modifier key's name, or the modifiers' names and the key's name joined by "+".
    QString label() const;

    /// Name of a modifier key ("Rechte Strg"), or "Taste <code>" for any other code.
    static QString modifierName(qint64 keyCode);
    /// Name of an ordinary key ("A", "Space", "F5"), or "Taste <code>" for a code without a name.
    static QString keyName(qint64 keyCode);
    /// The flag a modifier key sets while it is down (both sides of a modifier set the same flag);
    /// 0 for Caps Lock and every other key.
    static quint64 modifierFlag(qint64 keyCode);

    /// The hotkey a key-down or modifier change describes while the user records one; none otherwise.
    static std::optional<Shortcut> from(const KeyEvent& event);

    /// Reads the JSON object form; none when a key is missing or has the wrong type.
    static std::optional<Shortcut> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

inline size_t qHash(const Shortcut& shortcut, size_t seed = 0)
{
    return qHashMulti(seed, shortcut.keyCode, shortcut.modifiers, shortcut.isModifierOnly);
}

#pragma once

#include <QtGlobal>

#include <optional>

/// The desktop's keys by physical position, in the settings record's key codes (KeyEvent.h).
class Tastenpositionen
{
public:
    virtual ~Tastenpositionen();
    /// The key code of the key with this native scan code (as Qt reports it); none for a key the
    /// table does not know.
    virtual std::optional<qint64> tasteVon(quint32 nativerCode) const = 0;
};

#pragma once

#include "core/KeyEvent.h"

#include <QList>

#include <functional>

/// A key the source holds back until the receiver has decided: it can be swallowed. Exactly
/// these modifiers (of Shift, Control, Option, Command, Fn) must be held, and any of `auchMit` may
/// be held besides; Caps Lock and Num Lock do not matter.
struct Griff {
    qint64 keyCode = 0;
    quint64 modifiers = 0;
    /// Modifiers the user may be holding as well, in any combination. A combination of them that
    /// another program holds stays with it, unsaid: only `modifiers` alone is the griff's own.
    quint64 auchMit = 0;

    bool operator==(const Griff&) const = default;
};

/// Every key event of the login session, in the settings record's key codes and flags. Main thread.
class Tastatur
{
public:
    /// Gets each key event; returns true to swallow it. Only a grabbed key can be swallowed: any
    /// other key comes marked `durchgelassen`, and the answer for it is ignored. Modifier changes
    /// are never swallowed. A held key's auto-repeat comes as further key-downs, with no key-up
    /// between them.
    using Empfaenger = std::function<bool(const KeyEvent&)>;

    virtual ~Tastatur();
    /// Starts listening; false when the desktop cannot be reached (the owner tries again later).
    virtual bool starte(Empfaenger empfaenger) = 0;
    virtual void stoppe() = 0;
    virtual bool laeuft() const = 0;
    /// The keys to hold back from now on, replacing the previous ones.
    virtual void setzeGriffe(const QList<Griff>& griffe) = 0;

    /// Called, after the event that ended it, when the source stopped by itself (its connection to
    /// the desktop was lost), so the owner can start it again.
    std::function<void()> verloren;
};

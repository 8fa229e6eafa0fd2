#pragma once

#include <QCoroTask>

/// Synthetic key presses into the focused application, each made recognisable to the program's
/// own key tap as the program's own. Main thread.
class Tastensender
{
public:
    virtual ~Tastensender();
    /// Paste: Ctrl+V, or Ctrl+Shift+V for a terminal; sent once the user's own modifiers are up
    /// (waiting for them a short while at most).
    virtual QCoro::Task<void> einfuegen(bool terminal) = 0;
    /// Return, with no modifiers.
    virtual void enter() = 0;
};

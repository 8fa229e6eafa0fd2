#pragma once

#include "platform/Anwendungsstarter.h"

/// Finds a desktop entry under `applications/` of the XDG data folders (in their order) and runs it
/// as `gio launch <file>`, without a shell. Main thread.
class GioAnwendungsstarter : public Anwendungsstarter
{
public:
    bool starten(const QStringList& eintraege) override;
};

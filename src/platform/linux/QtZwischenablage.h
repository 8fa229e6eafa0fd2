#pragma once

#include "platform/Zwischenablage.h"

/// The clipboard through QClipboard (X11 selections, or the compositor's clipboard under XWayland).
/// Password managers mark their entries with the "x-kde-passwordManagerHint" target set to "secret".
class QtZwischenablage : public Zwischenablage
{
public:
    Inhalt lesen() const override;
};

#pragma once

#include "platform/Zwischenablage.h"

/// The clipboard through QClipboard (X11 selections, or the compositor's clipboard under XWayland).
/// Password managers mark their entries with the "x-kde-passwordManagerHint" target set to "secret".
class QtZwischenablage : public Zwischenablage
{
public:
    /// Made on the main thread, after the application: from then on every change is counted.
    QtZwischenablage();
    Inhalt lesen() const override;
    void schreiben(const QString& text) override;
    qint64 aenderungen() const override;
};

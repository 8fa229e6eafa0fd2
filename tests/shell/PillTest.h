#pragma once

#include "Buehne.h"

#include "session/SitzungTest.h"
#include "shell/LeistenAnzeige.h"

/// The pill panel's view on a real window, observing the real session controller that the test
/// drives on its own clock.
class PillTest : public SitzungTest
{
protected:
    PillTest();

    /// Shows the pill view of the session.
    QQuickItem* zeigePill(bool senkrecht = false, QObject* schreiber = nullptr);
    /// Starts a hands-free dictation and waits until its microphone runs.
    void freihaendig();
    /// A take whose recognition never answers: it stays processing.
    void verarbeitet();

    /// The item with this objectName, null-safe for visibility checks.
    bool sichtbar(const QString& name) const;

    // The view goes before the state it shows.
    LeistenAnzeige anzeige;
    Buehne buehne;
};

#pragma once

#include "session/Oberflaeche.h"

/// The floating cards through which the session speaks to the user: the error card and the
/// change preview card. Main thread.
class Karten : public Oberflaeche
{
public:
    /// Shows the error card (`Fehlerkarte::zeigen`).
    void zeigeFehler(const QString& satz) override;
    /// Shows the change preview card (`Umformschau::zeigen`).
    void zeigeUmformung(const QString& roh, const QString& fertig) override;
};

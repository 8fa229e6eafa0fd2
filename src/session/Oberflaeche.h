#pragma once

#include <QString>

/// What the session shows through the application shell: the floating error card and the change
/// preview card. The shell implements it; until it does, nothing is shown. Main thread.
class Oberflaeche
{
public:
    virtual ~Oberflaeche();
    /// Shows the error card with one German sentence, replacing one still showing.
    virtual void zeigeFehler(const QString& satz);
    /// Shows what the polish changed between the recognised text and the pasted one.
    virtual void zeigeUmformung(const QString& roh, const QString& fertig);
};

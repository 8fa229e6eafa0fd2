#pragma once

#include <QString>
#include <QStringList>

/// Starting the program when the user logs in.
class Anmeldeeintrag
{
public:
    virtual ~Anmeldeeintrag();
    /// Registers the program to start at login; false when that failed.
    virtual bool registriere() = 0;
    /// Stops the program from starting at login; false when that failed.
    virtual bool entferne() = 0;
};

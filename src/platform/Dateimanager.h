#pragma once

#include <QString>

/// The desktop's file manager, asked to show a file the program just saved.
class Dateimanager
{
public:
    virtual ~Dateimanager();
    /// Shows the file selected in the file manager, or, without one, opens its folder. Does not
    /// wait for the file manager. Main thread.
    virtual void zeigen(const QString& datei) = 0;
};

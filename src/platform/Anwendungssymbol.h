#pragma once

#include <QIcon>
#include <QString>

/// The icon of an installed application, found by the id the history keeps as its bundle id.
class Anwendungssymbol
{
public:
    virtual ~Anwendungssymbol();
    /// The application's icon; a null icon when the id names no installed application or it has no
    /// icon. Nothing of the application is run.
    virtual QIcon symbol(const QString& id) const = 0;
};

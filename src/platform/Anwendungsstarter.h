#pragma once

#include <QString>
#include <QStringList>

/// Starts an installed desktop application by its desktop entry, as a file manager does.
class Anwendungsstarter
{
public:
    /// The chat application's desktop entries in the order they are tried: the vendor's package,
    /// Flatpak, Snap.
    static const QStringList slack;

    virtual ~Anwendungsstarter();
    /// Starts the first of these entries (file names such as "slack.desktop") that is installed;
    /// false when none is. Main thread.
    virtual bool starten(const QStringList& eintraege) = 0;
};

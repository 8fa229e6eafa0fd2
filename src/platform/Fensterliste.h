#pragma once

#include <QList>
#include <QString>

#include <functional>

/// A client window of the desktop as the window manager lists it. Texts come from other programs:
/// they are cut when read and only ever shown as plain text.
struct Fenster {
    quint64 id = 0;
    QString titel;   ///< "_NET_WM_NAME", else "WM_NAME"
    QString instanz; ///< the first part of "WM_CLASS" ("zoom")
    QString klasse;  ///< its second part ("zoom", "Slack")
    qint64 pid = 0;  ///< "_NET_WM_PID"; 0 when the window does not say

    bool operator==(const Fenster&) const = default;
};

/// The desktop's windows: which there are, and which one becomes active. Main thread.
class Fensterliste
{
public:
    /// Longest text read of a window's title or class, in bytes.
    static constexpr int hoechstensBytes = 4096;

    virtual ~Fensterliste();

    /// Whether the window manager lists its windows (an EWMH window manager runs).
    virtual bool lesbar() = 0;
    /// The client windows in the window manager's order ("_NET_CLIENT_LIST").
    virtual QList<Fenster> fenster() = 0;

    /// Called on the main thread each time another window becomes the active one.
    std::function<void(const Fenster&)> wurdeAktiv;
};

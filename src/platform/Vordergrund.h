#pragma once

#include <QString>

#include <optional>

/// An application with a window on the desktop.
struct Anwendung {
    QString name;     ///< its display name, or empty
    QString bundleId; ///< its desktop id ("org.kde.kate"), or empty
    qint64 pid = 0;
    quint64 fenster = 0; ///< the window that was active, for activating it again

    bool operator==(const Anwendung&) const = default;
};

/// The application the user works in: which one has the focus, and bringing one back to the front.
/// Main thread.
class Vordergrund
{
public:
    virtual ~Vordergrund();
    /// The application of the active window; none when no window is active.
    virtual std::optional<Anwendung> vorne() = 0;
    /// True when `anwendung`'s window is the active one.
    virtual bool istAktiv(const Anwendung& anwendung) = 0;
    /// Asks for `anwendung`'s window to become active; failures are silent.
    virtual void aktiviere(const Anwendung& anwendung) = 0;
};

#pragma once

#include "app/RegulaeresFenster.h"

#include <QColor>
#include <QSize>

#include <functional>
#include <memory>

class AppState;

/// The hub window: the hub's view in a regular, resizable window that its content keeps at least
/// at the content's minimum size. Main thread.
namespace Hubfenster {

inline constexpr QSize groesse{1080, 700};
/// The smallest the hub's content can be.
inline constexpr QSize mindestens{1000, 640};
/// Behind the view, up to the window's edges: the paper of the light look.
inline const QColor hintergrund{0xFA, 0xF9, 0xF4};

struct Aktionen {
    /// Opens the settings window (or brings it forward).
    std::function<void()> oeffneEinstellungen;
    /// Opens the setup wizard at its practice dictation.
    std::function<void()> oeffneUebung;
};

/// Builds the window (hidden, centred) around a new hub view on `app`, starting on the history
/// page. Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(AppState* app, Aktionen aktionen);

} // namespace Hubfenster

#pragma once

#include "app/RegulaeresFenster.h"

#include <QColor>
#include <QSize>

#include <memory>

class AppState;

/// The settings window: the settings view in a regular, resizable window that its content keeps at
/// least at the content's minimum size. Main thread.
namespace Einstellungsfenster {

inline constexpr QSize groesse{900, 640};
inline constexpr QSize mindestens{860, 600};
/// Behind the view, up to the window's edges: the paper of the light look.
inline const QColor hintergrund = QColor::fromRgbF(0.98f, 0.976f, 0.957f);

/// Builds the window (hidden, centred) around a new settings view on `app`, starting on the general
/// page. Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(AppState* app);

} // namespace Einstellungsfenster

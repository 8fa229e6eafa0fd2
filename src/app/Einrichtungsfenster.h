#pragma once

#include "app/RegulaeresFenster.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class AppState;

/// The setup window: the wizard of Velmora.Onboarding in a window of fixed size. The window manager's
/// close (its button, Alt+F4) skips the setup as "Überspringen" does: a closed wizard must not come
/// back at every start. Main thread.
namespace Einrichtungsfenster {

inline constexpr QSize groesse{760, 620};
/// Behind the view: the wizard's paper.
inline const QColor hintergrund{0xF4, 0xF0, 0xE8};

/// Builds the window (hidden, centred) around a new wizard on `app` that opens at the step named
/// `ab`. `fertig` runs when the wizard is over or its window was closed, after the current event
/// (the window may be destroyed in it). Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(AppState* app, const QString& ab, std::function<void()> fertig);

} // namespace Einrichtungsfenster

#pragma once

#include "app/RegulaeresFenster.h"

#include <QColor>
#include <QSize>
#include <QVariantMap>

#include <memory>

/// The note windows: a view of Velmora.Notes in a window of fixed size above the other windows,
/// out of the task bar, with the window manager's title bar. The view's `schliessen` and the title
/// bar's close button both close it; closed, it is hidden and reports `geschlossen`, and its owner
/// lets it go. Main thread.
namespace Notizfenster {

/// The meeting-note window's size.
inline constexpr QSize meetingGroesse{620, 560};
/// The scratch-note window's size.
inline constexpr QSize zettelGroesse{420, 380};
/// Behind the view: the paper of the light look.
inline const QColor hintergrund{0xFA, 0xF9, 0xF4};

/// Builds the window (hidden, centred) around a new view `ansicht` of Velmora.Notes with these
/// initial properties. Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(const QString& ansicht, const QVariantMap& eigenschaften,
                                         const QString& titel, QSize groesse);

} // namespace Notizfenster

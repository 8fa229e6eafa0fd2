#pragma once

#include "app/RegulaeresFenster.h"

#include <QSize>

#include <memory>

class Aktualisierung;

/// The update dialog: what the self-update says and the step the user can take, in a small window
/// of the dark look. Main thread.
namespace Aktualisierungsfenster {

inline constexpr QSize groesse{440, 190};

/// Builds the dialog for `aktualisierung` (hidden, centred); its "Später" or "Schließen" closes it.
/// Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(Aktualisierung* aktualisierung);

} // namespace Aktualisierungsfenster

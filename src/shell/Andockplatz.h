#pragma once

#include "core/Config.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

/// Where the pill stands inside its panel when the panel is larger than the pill.
struct Ausrichtung {
    enum class Waagrecht { leading, center, trailing };
    /// `nebenEckeOben` and `nebenEckeUnten` align the pill's point 14 %, respectively 86 %, down
    /// its height with the panel's point as far down the panel's height.
    enum class Senkrecht { top, center, bottom, nebenEckeOben, nebenEckeUnten };

    Waagrecht waagrecht = Waagrecht::center;
    Senkrecht senkrecht = Senkrecht::center;

    /// The share of the free width left of the pill and of the free height above it (0 to 1).
    QPointF anteile() const;

    bool operator==(const Ausrichtung&) const = default;
};

/// One of the fixed places along the screen edges where the pill can stand.
struct Andockplatz {
    PillPosition kante = PillPosition::bottom;
    /// The place along the edge, 0 to 1: from the left end for bottom and top, from the upper end
    /// for left and right.
    double lage = 0.5;

    /// The twelve places in their fixed order, which decides ties.
    static const std::array<Andockplatz, 12> alle;

    /// The place a stored position means: the place of `kante` nearest to `lage`; of two equally
    /// near, the earlier one.
    static Andockplatz naechster(PillPosition kante, double lage);

    /// How the pill is aligned inside its panel at this place.
    Ausrichtung ausrichtung() const;

    bool operator==(const Andockplatz&) const = default;
};

/// The top-left corner of a panel of `groesse` at `platz` on a screen whose visible part is
/// `sichtbar` (top-left origin, y downwards). `abstand` is the distance from the docking edge for
/// the top and bottom edges. The panel never leaves `sichtbar`; one larger than it keeps its top
/// and right edges inside.
QPointF panelUrsprung(const QRectF& sichtbar, const QSizeF& groesse, const Andockplatz& platz, double abstand);

/// Where the pill panel would land at one docking place: the place and the panel's frame there
/// (top-left origin, y downwards).
struct Dockfeld {
    Andockplatz platz;
    QRectF rahmen;

    bool operator==(const Dockfeld&) const = default;
};

/// What shape the pill panel takes at the other docking places.
enum class Pillform {
    liegend,  ///< the idle bar lying (docked at the top or bottom): upright at the sides
    aufrecht, ///< the idle bar upright (docked at a side): lying at the top and bottom
    fest,     ///< the pill of a take, a row at every edge
};

/// The twelve dock fields of the places of `Andockplatz::alle`, in their order, for a pill panel of
/// size `pill` in the form `form` on a screen whose visible part is `sichtbar`: each where
/// `panelUrsprung` puts a panel of the size it takes at that place, with `abstand`.
QList<Dockfeld> dockfelder(const QRectF& sichtbar, const QSizeF& pill, Pillform form, double abstand);

/// The field whose centre is nearest to the centre of `pill` (the panel's frame); of two equally
/// near, the earlier one. None when there are no fields.
std::optional<Dockfeld> naechstesDockfeld(const QList<Dockfeld>& felder, const QRectF& pill);

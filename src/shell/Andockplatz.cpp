#include "shell/Andockplatz.h"

#include <algorithm>
#include <cmath>

namespace {

// The panel's distance from the screen's side ends, and from the side edges for left and right.
constexpr double randAbstand = 14;

} // namespace

const std::array<Andockplatz, 12> Andockplatz::alle{{
    {PillPosition::bottom, 0.0},
    {PillPosition::bottom, 0.5},
    {PillPosition::bottom, 1.0},
    {PillPosition::top, 0.0},
    {PillPosition::top, 0.5},
    {PillPosition::top, 1.0},
    // The side edges keep clear of the screen's corners.
    {PillPosition::left, 0.14},
    {PillPosition::left, 0.5},
    {PillPosition::left, 0.86},
    {PillPosition::right, 0.14},
    {PillPosition::right, 0.5},
    {PillPosition::right, 0.86},
}};

QPointF Ausrichtung::anteile() const
{
    double x = 0.5;
    switch (waagrecht) {
    case Waagrecht::leading:
        x = 0;
        break;
    case Waagrecht::center:
        x = 0.5;
        break;
    case Waagrecht::trailing:
        x = 1;
        break;
    }
    double y = 0.5;
    switch (senkrecht) {
    case Senkrecht::top:
        y = 0;
        break;
    case Senkrecht::center:
        y = 0.5;
        break;
    case Senkrecht::bottom:
        y = 1;
        break;
    case Senkrecht::nebenEckeOben:
        y = 0.14;
        break;
    case Senkrecht::nebenEckeUnten:
        y = 0.86;
        break;
    }
    return {x, y};
}

Andockplatz Andockplatz::naechster(PillPosition kante, double lage)
{
    const Andockplatz* gewaehlt = nullptr;
    for (const Andockplatz& platz : alle) {
        if (platz.kante != kante)
            continue;
        // Strictly nearer only: of two equally near places the earlier stays.
        if (!gewaehlt || std::abs(platz.lage - lage) < std::abs(gewaehlt->lage - lage))
            gewaehlt = &platz;
    }
    return gewaehlt ? *gewaehlt : Andockplatz{PillPosition::bottom, 0.5};
}

Ausrichtung Andockplatz::ausrichtung() const
{
    using W = Ausrichtung::Waagrecht;
    using S = Ausrichtung::Senkrecht;
    switch (kante) {
    case PillPosition::bottom:
    case PillPosition::top: {
        const W w = lage < 0.25 ? W::leading : lage > 0.75 ? W::trailing : W::center;
        return {w, kante == PillPosition::bottom ? S::bottom : S::top};
    }
    case PillPosition::left:
    case PillPosition::right: {
        const S s = lage <= 0     ? S::top
                    : lage >= 1   ? S::bottom
                    : lage < 0.25 ? S::nebenEckeOben
                    : lage > 0.75 ? S::nebenEckeUnten
                                  : S::center;
        return {kante == PillPosition::left ? W::leading : W::trailing, s};
    }
    }
    return {};
}

QPointF panelUrsprung(const QRectF& sichtbar, const QSizeF& groesse, const Andockplatz& platz, double abstand)
{
    const double links = sichtbar.left();
    const double oben = sichtbar.top();
    const double rechts = sichtbar.left() + sichtbar.width();
    const double unten = sichtbar.top() + sichtbar.height();
    const double w = groesse.width();
    const double h = groesse.height();
    // Along the top and bottom edges from the left end, along the sides from the upper end.
    const double entlangWaagrecht = links + randAbstand + platz.lage * (sichtbar.width() - 2 * randAbstand - w);
    const double entlangSenkrecht = oben + randAbstand + platz.lage * (sichtbar.height() - 2 * randAbstand - h);

    double x = 0;
    double y = 0;
    switch (platz.kante) {
    case PillPosition::bottom:
        x = entlangWaagrecht;
        y = unten - abstand - h;
        break;
    case PillPosition::top:
        x = entlangWaagrecht;
        y = oben + abstand;
        break;
    case PillPosition::left:
        x = links + randAbstand;
        y = entlangSenkrecht;
        break;
    case PillPosition::right:
        x = rechts - w - randAbstand;
        y = entlangSenkrecht;
        break;
    }
    // Inside the visible part; a panel larger than it keeps its right and its top edge inside,
    // so those clamps come last.
    x = std::min(std::max(x, links), rechts - w);
    y = std::max(std::min(y, unten - h), oben);
    return {x, y};
}

QList<Dockfeld> dockfelder(const QRectF& sichtbar, const QSizeF& pill, Pillform form, double abstand)
{
    // The bar turns with its edge: upright at the sides, lying at the top and bottom.
    const QSizeF aufrecht = form == Pillform::liegend ? pill.transposed() : pill;
    const QSizeF liegend = form == Pillform::aufrecht ? pill.transposed() : pill;
    QList<Dockfeld> felder;
    felder.reserve(qsizetype(Andockplatz::alle.size()));
    for (const Andockplatz& platz : Andockplatz::alle) {
        const QSizeF groesse = istSenkrecht(platz.kante) ? aufrecht : liegend;
        felder.append({platz, QRectF(panelUrsprung(sichtbar, groesse, platz, abstand), groesse)});
    }
    return felder;
}

std::optional<Dockfeld> naechstesDockfeld(const QList<Dockfeld>& felder, const QRectF& pill)
{
    const auto abstand = [&pill](const Dockfeld& feld) {
        const QPointF d = feld.rahmen.center() - pill.center();
        return std::hypot(d.x(), d.y());
    };
    std::optional<Dockfeld> gewaehlt;
    for (const Dockfeld& feld : felder) {
        // Strictly nearer only: of two equally near fields the earlier stays.
        if (!gewaehlt || abstand(feld) < abstand(*gewaehlt))
            gewaehlt = feld;
    }
    return gewaehlt;
}

// The docking places of the pill, their alignment, and where a panel stands at each of them.
#include "shell/Andockplatz.h"

#include <gtest/gtest.h>

namespace {

using K = PillPosition;
using W = Ausrichtung::Waagrecht;
using S = Ausrichtung::Senkrecht;

const char* name(PillPosition kante)
{
    switch (kante) {
    case K::bottom:
        return "bottom";
    case K::top:
        return "top";
    case K::left:
        return "left";
    case K::right:
        return "right";
    }
    return "?";
}

} // namespace

void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

void PrintTo(const Andockplatz& p, std::ostream* os)
{
    *os << name(p.kante) << " " << p.lage;
}

void PrintTo(const Ausrichtung& a, std::ostream* os)
{
    PrintTo(a.anteile(), os);
}

namespace {

// A screen of 1440 x 900 whose bottom 25 points are taken: its visible part in top-left coordinates.
const QRectF sichtbar(0, 0, 1440, 875);
// A visible part that does not start at the screen's corner.
const QRectF versetzt(100, 30, 1000, 700);

struct Platzierung {
    QRectF sichtbar;
    QSizeF groesse;
    Andockplatz platz;
    double abstand;
    QPointF erwartet;
};

void PrintTo(const Platzierung& p, std::ostream* os)
{
    *os << name(p.platz.kante) << " " << p.platz.lage << ", " << p.groesse.width() << "x" << p.groesse.height()
        << " in (" << p.sichtbar.x() << "," << p.sichtbar.y() << " " << p.sichtbar.width() << "x" << p.sichtbar.height()
        << "), inset " << p.abstand;
}

class Platzierungen : public ::testing::TestWithParam<Platzierung>
{
};

TEST_P(Platzierungen, PutThePanelAtItsPlace)
{
    const Platzierung& p = GetParam();
    const QPointF ursprung = panelUrsprung(p.sichtbar, p.groesse, p.platz, p.abstand);
    EXPECT_NEAR(ursprung.x(), p.erwartet.x(), 1e-9);
    EXPECT_NEAR(ursprung.y(), p.erwartet.y(), 1e-9);
}

const QSizeF pill(200, 40);
const QSizeF upright(40, 200);
const QSizeF agent(400, 300);

const Platzierung platzierungen[] = {
    // The pill 28 points off the bottom and top edges, 14 from the screen's ends.
    Platzierung{sichtbar, pill, {K::bottom, 0.0}, 28, {14, 807}},
    Platzierung{sichtbar, pill, {K::bottom, 0.5}, 28, {620, 807}},
    Platzierung{sichtbar, pill, {K::bottom, 1.0}, 28, {1226, 807}},
    Platzierung{sichtbar, pill, {K::top, 0.0}, 28, {14, 28}},
    Platzierung{sichtbar, pill, {K::top, 0.5}, 28, {620, 28}},
    Platzierung{sichtbar, pill, {K::top, 1.0}, 28, {1226, 28}},
    // Upright at the sides, 14 points off the edge; the inset does not count there.
    Platzierung{sichtbar, upright, {K::left, 0.14}, 28, {14, 14 + 0.14 * 647}},
    Platzierung{sichtbar, upright, {K::left, 0.5}, 28, {14, 337.5}},
    Platzierung{sichtbar, upright, {K::left, 0.86}, 60, {14, 14 + 0.86 * 647}},
    Platzierung{sichtbar, upright, {K::right, 0.14}, 60, {1386, 14 + 0.14 * 647}},
    Platzierung{sichtbar, upright, {K::right, 0.5}, 28, {1386, 337.5}},
    Platzierung{sichtbar, upright, {K::right, 0.86}, 28, {1386, 14 + 0.86 * 647}},
    // The agent panel 60 points off the docking edge.
    Platzierung{sichtbar, agent, {K::bottom, 0.5}, 60, {520, 515}},
    Platzierung{sichtbar, agent, {K::top, 0.5}, 60, {520, 60}},
    Platzierung{sichtbar, agent, {K::top, 1.0}, 60, {1026, 60}},
    Platzierung{sichtbar, agent, {K::left, 0.5}, 60, {14, 287.5}},
    // A visible part away from the screen's corner.
    Platzierung{versetzt, pill, {K::bottom, 1.0}, 28, {886, 662}},
    Platzierung{versetzt, pill, {K::top, 0.0}, 60, {114, 90}},
    Platzierung{versetzt, upright, {K::right, 0.86}, 28, {1046, 44 + 0.86 * 472}},
    Platzierung{versetzt, upright, {K::left, 0.14}, 28, {114, 44 + 0.14 * 472}},
    // Wider than the visible part: its right edge on the part's right edge.
    Platzierung{sichtbar, {1600, 40}, {K::bottom, 0.5}, 28, {-160, 807}},
    Platzierung{versetzt, {1200, 40}, {K::top, 0.0}, 28, {-100, 58}},
    // Taller: its top on the part's top.
    Platzierung{sichtbar, {40, 1000}, {K::left, 0.5}, 28, {14, 0}},
    Platzierung{versetzt, {40, 800}, {K::right, 0.86}, 28, {1046, 30}},
    Platzierung{versetzt, {200, 800}, {K::bottom, 0.5}, 28, {500, 30}},
};

INSTANTIATE_TEST_SUITE_P(AlleKanten, Platzierungen, ::testing::ValuesIn(platzierungen));

TEST(Andockplatz, AStoredPositionMeansTheNearestPlaceOfItsEdgeAndTiesGoToTheEarlierOne)
{
    struct Fall {
        PillPosition kante;
        double lage;
        Andockplatz erwartet;
    };
    const Fall faelle[] = {
        {K::bottom, 0.25, {K::bottom, 0.0}}, {K::bottom, 0.75, {K::bottom, 0.5}}, {K::bottom, 0.76, {K::bottom, 1.0}},
        {K::bottom, 0.24, {K::bottom, 0.0}}, {K::top, 0.6, {K::top, 0.5}},        {K::top, 3.0, {K::top, 1.0}},
        {K::left, 0.0, {K::left, 0.14}},     {K::left, 1.0, {K::left, 0.86}},     {K::right, 0.4, {K::right, 0.5}},
        {K::right, -1.0, {K::right, 0.14}},
    };
    for (const Fall& f : faelle) {
        const Andockplatz platz = Andockplatz::naechster(f.kante, f.lage);
        EXPECT_EQ(platz.kante, f.erwartet.kante) << name(f.kante) << " " << f.lage;
        EXPECT_EQ(platz.lage, f.erwartet.lage) << name(f.kante) << " " << f.lage;
    }
    // Every place of the table stands for itself.
    for (const Andockplatz& platz : Andockplatz::alle)
        EXPECT_EQ(Andockplatz::naechster(platz.kante, platz.lage), platz) << name(platz.kante) << " " << platz.lage;
}

TEST(Andockplatz, ThePillHugsTheDockingEdgeAndItsEndOfIt)
{
    struct Fall {
        Andockplatz platz;
        Ausrichtung erwartet;
        QPointF anteile;
    };
    const Fall faelle[] = {
        {{K::bottom, 0.0}, {W::leading, S::bottom}, {0, 1}},
        {{K::bottom, 0.5}, {W::center, S::bottom}, {0.5, 1}},
        {{K::bottom, 1.0}, {W::trailing, S::bottom}, {1, 1}},
        {{K::top, 0.0}, {W::leading, S::top}, {0, 0}},
        {{K::top, 0.5}, {W::center, S::top}, {0.5, 0}},
        {{K::top, 1.0}, {W::trailing, S::top}, {1, 0}},
        {{K::left, 0.14}, {W::leading, S::nebenEckeOben}, {0, 0.14}},
        {{K::left, 0.5}, {W::leading, S::center}, {0, 0.5}},
        {{K::left, 0.86}, {W::leading, S::nebenEckeUnten}, {0, 0.86}},
        {{K::right, 0.14}, {W::trailing, S::nebenEckeOben}, {1, 0.14}},
        {{K::right, 0.5}, {W::trailing, S::center}, {1, 0.5}},
        {{K::right, 0.86}, {W::trailing, S::nebenEckeUnten}, {1, 0.86}},
        // The bounds of the rules.
        {{K::bottom, 0.25}, {W::center, S::bottom}, {0.5, 1}},
        {{K::top, 0.75}, {W::center, S::top}, {0.5, 0}},
        {{K::left, 0.0}, {W::leading, S::top}, {0, 0}},
        {{K::right, 1.0}, {W::trailing, S::bottom}, {1, 1}},
        {{K::left, 0.25}, {W::leading, S::center}, {0, 0.5}},
        {{K::right, 0.75}, {W::trailing, S::center}, {1, 0.5}},
    };
    for (const Fall& f : faelle) {
        const Ausrichtung ausrichtung = f.platz.ausrichtung();
        EXPECT_EQ(ausrichtung, f.erwartet) << name(f.platz.kante) << " " << f.platz.lage;
        EXPECT_EQ(ausrichtung.anteile(), f.anteile) << name(f.platz.kante) << " " << f.platz.lage;
    }
}

} // namespace

// The docking places of the pill, their alignment, where a panel stands at each of them, and the
// dock fields of a drag: where the pill would land, which one it snaps to, how the overlay draws them.
#include "shell/Andockplatz.h"
#include "shell/AndockFeld.h"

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

void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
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

// ---- The dock fields of a drag -------------------------------------------------------------------

struct Felderfall {
    const char* name;
    QRectF sichtbar;
    QSizeF pill;
    Pillform form;
    /// The twelve fields in the order of the places.
    std::array<QRectF, 12> erwartet;
};

void PrintTo(const Felderfall& f, std::ostream* os)
{
    *os << f.name;
}

class Felder : public ::testing::TestWithParam<Felderfall>
{
};

TEST_P(Felder, StandWhereThePillWouldLand)
{
    const Felderfall& f = GetParam();
    const QList<Dockfeld> felder = dockfelder(f.sichtbar, f.pill, f.form, 28);
    ASSERT_EQ(felder.size(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(felder[i].platz, Andockplatz::alle[size_t(i)]);
        EXPECT_NEAR(felder[i].rahmen.x(), f.erwartet[size_t(i)].x(), 1e-9);
        EXPECT_NEAR(felder[i].rahmen.y(), f.erwartet[size_t(i)].y(), 1e-9);
        EXPECT_EQ(felder[i].rahmen.size(), f.erwartet[size_t(i)].size());
        // The same place as the pill panel's placement with the pill's distance.
        EXPECT_EQ(felder[i].rahmen.topLeft(), panelUrsprung(f.sichtbar, felder[i].rahmen.size(), felder[i].platz, 28));
    }
}

// The side places 14 + lage × 647 points down a visible part 875 high, for a panel 200 high.
const double oben14 = 14 + 0.14 * 647;
const double oben86 = 14 + 0.86 * 647;

// The idle bar's fields: lying along the top and bottom, upright at the sides.
const std::array<QRectF, 12> barFelder{{{14, 807, 200, 40},
                                        {620, 807, 200, 40},
                                        {1226, 807, 200, 40},
                                        {14, 28, 200, 40},
                                        {620, 28, 200, 40},
                                        {1226, 28, 200, 40},
                                        {14, oben14, 40, 200},
                                        {14, 337.5, 40, 200},
                                        {14, oben86, 40, 200},
                                        {1386, oben14, 40, 200},
                                        {1386, 337.5, 40, 200},
                                        {1386, oben86, 40, 200}}};

const Felderfall felderfaelle[] = {
    // The idle bar lying at the bottom: upright at the sides.
    {"bar lying", sichtbar, {200, 40}, Pillform::liegend, barFelder},
    // Upright at a side: the same fields.
    {"bar upright", sichtbar, {40, 200}, Pillform::aufrecht, barFelder},
    // A take's pill stays a row at every edge.
    {"take",
     sichtbar,
     {100, 30},
     Pillform::fest,
     {{{14, 817, 100, 30},
       {670, 817, 100, 30},
       {1326, 817, 100, 30},
       {14, 28, 100, 30},
       {670, 28, 100, 30},
       {1326, 28, 100, 30},
       {14, 14 + 0.14 * 817, 100, 30},
       {14, 422.5, 100, 30},
       {14, 14 + 0.86 * 817, 100, 30},
       {1326, 14 + 0.14 * 817, 100, 30},
       {1326, 422.5, 100, 30},
       {1326, 14 + 0.86 * 817, 100, 30}}}},
    // A visible part away from the screen's corner, lower than the upright bar: its top stays inside.
    {"clamped",
     versetzt,
     {800, 40},
     Pillform::liegend,
     {{{114, 662, 800, 40},
       {200, 662, 800, 40},
       {286, 662, 800, 40},
       {114, 58, 800, 40},
       {200, 58, 800, 40},
       {286, 58, 800, 40},
       {114, 30, 40, 800},
       {114, 30, 40, 800},
       {114, 30, 40, 800},
       {1046, 30, 40, 800},
       {1046, 30, 40, 800},
       {1046, 30, 40, 800}}}},
};

INSTANTIATE_TEST_SUITE_P(Formen, Felder, ::testing::ValuesIn(felderfaelle));

TEST(Dockfeld, ThePillSnapsToTheFieldNearestToItsCentreAndTiesGoToTheEarlierOne)
{
    const QList<Dockfeld> felder = dockfelder(sichtbar, {200, 40}, Pillform::liegend, 28);
    struct Fall {
        const char* name;
        QRectF pill;
        Andockplatz erwartet;
    };
    const Fall faelle[] = {
        {"on its own place", {620, 807, 200, 40}, {K::bottom, 0.5}},
        {"a little off its place", {590, 780, 200, 40}, {K::bottom, 0.5}},
        // Centres 606 apart at 14 + 100 and 620 + 100: the pill's centre halfway between them.
        {"halfway between bottom left and bottom centre", {317, 807, 200, 40}, {K::bottom, 0.0}},
        {"a point nearer the centre", {318, 807, 200, 40}, {K::bottom, 0.5}},
        // The screen's centre is as far from the bottom centre as from the top centre.
        {"the screen's centre", {620, 417.5, 200, 40}, {K::bottom, 0.5}},
        {"lying at the right edge's middle", {1240, 417.5, 200, 40}, {K::right, 0.5}},
        {"near the top right corner", {1300, 60, 200, 40}, {K::top, 1.0}},
        {"near the left edge, high up", {0, 150, 40, 200}, {K::left, 0.14}},
        {"upright low at the right", {1390, 600, 40, 200}, {K::right, 0.86}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<Dockfeld> naechstes = naechstesDockfeld(felder, f.pill);
        ASSERT_TRUE(naechstes);
        EXPECT_EQ(naechstes->platz, f.erwartet);
        EXPECT_TRUE(felder.contains(*naechstes));
    }
    EXPECT_FALSE(naechstesDockfeld({}, {0, 0, 200, 40}));
}

TEST(AndockFeld, TheOverlayDrawsEachFieldFromTheVisiblePartsCornerAndHighlightsTheNearestOne)
{
    const QList<Dockfeld> felder = dockfelder(versetzt, {100, 30}, Pillform::liegend, 28);
    const std::optional<Dockfeld> naechstes = naechstesDockfeld(felder, {1000, 300, 100, 30});
    ASSERT_TRUE(naechstes);
    ASSERT_EQ(naechstes->platz, (Andockplatz{K::right, 0.5}));
    const QList<AndockFeld> gezeichnet = AndockFeld::aus(versetzt, felder, naechstes);
    ASSERT_EQ(gezeichnet.size(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gezeichnet[i].rahmen, felder[i].rahmen.translated(-100, -30));
        EXPECT_EQ(gezeichnet[i].aktiv, i == 10);
    }
    // The bottom right field 28 points above the visible part's bottom, 14 from its right end.
    EXPECT_EQ(gezeichnet[2].rahmen, QRectF(1000 - 14 - 100, 700 - 28 - 30, 100, 30));
    // Without a nearest field none is highlighted.
    for (const AndockFeld& feld : AndockFeld::aus(versetzt, felder, std::nullopt))
        EXPECT_FALSE(feld.aktiv);
}

} // namespace

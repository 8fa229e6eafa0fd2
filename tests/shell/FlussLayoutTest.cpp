// The flow's rows without a desktop: where each child goes and how large the whole is.
#include "shell/FlussLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

void PrintTo(const FlussOrdnung& ordnung, std::ostream* out)
{
    *out << "{";
    for (const QPointF& ort : ordnung.orte)
        *out << "(" << ort.x() << ", " << ort.y() << ") ";
    *out << "in " << ordnung.groesse.width() << " x " << ordnung.groesse.height() << "}";
}

namespace {

struct FlussFall {
    const char* name;
    std::vector<QSizeF> groessen;
    double grenze;
    double abstand;
    FlussOrdnung erwartet;
};

} // namespace

TEST(FlussLayoutTest, RowsLikeWordsInAParagraph)
{
    const double unbegrenzt = std::numeric_limits<double>::infinity();
    const std::vector<FlussFall> faelle{
        {"no children: the limit by nothing", {}, 320, 10, {{}, {320, 0}}},
        {"the third ends exactly at the limit",
         {{100, 20}, {100, 20}, {100, 20}},
         320,
         10,
         {{{0, 0}, {110, 0}, {220, 0}}, {320, 20}}},
        {"one point less and the third starts a row",
         {{100, 20}, {100, 20}, {100, 20}},
         319,
         10,
         {{{0, 0}, {110, 0}, {0, 30}}, {319, 50}}},
        {"a row is as high as its tallest child",
         {{100, 20}, {100, 30}, {100, 25}},
         250,
         8,
         {{{0, 0}, {108, 0}, {0, 38}}, {250, 63}}},
        {"a wide child gets a row of its own",
         {{100, 20}, {500, 10}, {50, 20}},
         300,
         10,
         {{{0, 0}, {0, 30}, {0, 50}}, {300, 70}}},
        {"the first row never stays empty", {{500, 10}, {50, 20}}, 300, 10, {{{0, 0}, {0, 20}}, {300, 40}}},
        {"the default limit",
         {{250, 10}, {250, 10}, {250, 10}},
         FlussLayout::standardBreite,
         0,
         {{{0, 0}, {250, 0}, {0, 10}}, {600, 20}}},
        {"no limit: one row as wide as it is",
         {{100, 20}, {100, 20}, {100, 20}},
         unbegrenzt,
         10,
         {{{0, 0}, {110, 0}, {220, 0}}, {320, 20}}},
    };
    for (const FlussFall& fall : faelle)
        EXPECT_EQ(flussOrdnen(fall.groessen, fall.grenze, fall.abstand), fall.erwartet) << fall.name;
}

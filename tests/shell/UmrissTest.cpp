// The overlays' opaque bodies as window pixels: the rounded rectangle each marked item covers,
// which is what a window without a compositing manager is cut to.
#include "shell/Umriss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

int flaechenInhalt(const QRegion& region)
{
    int summe = 0;
    for (const QRect& r : region)
        summe += r.width() * r.height();
    return summe;
}

TEST(Umriss, CoversThePixelsWhoseCentresLieInsideTheRoundedRectangle)
{
    struct Fall {
        const char* name;
        QRectF rahmen;
        qreal radius;
        QList<QPoint> drin;
        QList<QPoint> draussen;
    };
    const Fall faelle[] = {
        // Square corners: exactly the rectangle.
        {"no radius", QRectF(2, 3, 10, 4), 0, {{2, 3}, {11, 3}, {2, 6}, {11, 6}}, {{1, 3}, {12, 3}, {2, 2}, {2, 7}}},
        // The recording pill: 12 pixels of each end of its top row are outside the circle.
        {"capsule",
         QRectF(0, 0, 113, 32),
         16,
         {{12, 0}, {100, 0}, {0, 16}, {112, 15}, {56, 0}, {56, 31}},
         {{0, 0}, {11, 0}, {101, 0}, {112, 0}, {0, 31}, {112, 31}, {3, 3}}},
        // More than half the shorter side is half of it: the same capsule.
        {"radius too large", QRectF(0, 0, 113, 32), 40, {{12, 0}, {0, 16}}, {{11, 0}, {101, 0}}},
        // A card with radius 14 placed at half pixels: the pixel whose centre sits on the edge counts.
        {"half pixels",
         QRectF(10.5, 20, 100, 60),
         14,
         {{10, 50}, {109, 50}, {60, 20}, {60, 79}},
         {{9, 50}, {110, 50}, {60, 19}, {60, 80}, {11, 21}, {108, 78}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QRegion region = Umriss::flaeche({fall.rahmen, fall.radius});
        for (const QPoint& p : fall.drin)
            EXPECT_TRUE(region.contains(p)) << p.x() << ", " << p.y();
        for (const QPoint& p : fall.draussen)
            EXPECT_FALSE(region.contains(p)) << p.x() << ", " << p.y();
        EXPECT_TRUE(fall.rahmen.toAlignedRect().contains(region.boundingRect()));
    }
}

TEST(Umriss, ACircleCoversWhatItsAreaSaysAndNothingWhenEmpty)
{
    for (const qreal radius : {5.0, 16.0, 50.0}) {
        SCOPED_TRACE(radius);
        const QRegion kreis = Umriss::flaeche({QRectF(0, 0, 2 * radius, 2 * radius), radius});
        const double erwartet = std::numbers::pi * radius * radius;
        // Pixels along the edge fall either way: about one per pixel of circumference at most.
        EXPECT_NEAR(flaechenInhalt(kreis), erwartet, 2 * std::numbers::pi * radius * 0.5);
        // Symmetric in both directions.
        const int n = int(2 * radius) - 1;
        for (int y = 0; y <= n; ++y) {
            for (int x = 0; x <= n; ++x)
                ASSERT_EQ(kreis.contains(QPoint(x, y)), kreis.contains(QPoint(n - x, n - y))) << x << ", " << y;
        }
    }
    EXPECT_TRUE(Umriss::flaeche({QRectF(4, 4, 0, 10), 3}).isEmpty());
    EXPECT_TRUE(Umriss::flaeche({QRectF(), 0}).isEmpty());
}

} // namespace

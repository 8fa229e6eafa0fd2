// Where an overlay's tooltip stands: beside the row of buttons it explains, never over it, and on
// the screen's visible part.
#include "shell/Kurzhilfe.h"

#include <gtest/gtest.h>

namespace {

TEST(Kurzhilfe, StandsBesideTheRowOnTheVisiblePart)
{
    const QRectF sichtbar(0, 0, 1280, 800);
    const QSizeF groesse(120, 22);
    struct Fall {
        const char* name;
        QRectF reihe;
        QRectF ziel;
        QPointF ecke;
    };
    const Fall faelle[] = {
        // A bar docked at the top: below it, centred on its button.
        {"lying, room below", QRectF(560, 28, 140, 26), QRectF(600, 30, 44, 22), QPointF(562, 60)},
        // A bar docked at the bottom: no room below, so above it.
        {"lying, no room below", QRectF(560, 750, 140, 26), QRectF(600, 752, 44, 22), QPointF(562, 722)},
        // Centred on a button near the screen's left end, it would leave the screen: moved along the row.
        {"lying, at the left end", QRectF(14, 28, 140, 26), QRectF(16, 30, 22, 22), QPointF(0, 60)},
        // An upright bar at the left edge: right of it, its middle at the button's.
        {"upright, room right", QRectF(14, 300, 26, 140), QRectF(16, 340, 22, 44), QPointF(46, 351)},
        // An upright bar at the right edge: left of it.
        {"upright, no room right", QRectF(1240, 300, 26, 140), QRectF(1242, 340, 22, 44), QPointF(1114, 351)},
        // An upright bar in the bottom corner: moved up along the row onto the screen.
        {"upright, at the bottom end", QRectF(14, 680, 26, 120), QRectF(16, 784, 22, 16), QPointF(46, 778)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QPointF ecke = Kurzhilfe::ort(fall.ziel, fall.reihe, groesse, sichtbar);
        EXPECT_DOUBLE_EQ(ecke.x(), fall.ecke.x());
        EXPECT_DOUBLE_EQ(ecke.y(), fall.ecke.y());
        const QRectF hilfe(ecke, groesse);
        EXPECT_FALSE(hilfe.intersects(fall.reihe)) << "covers its row";
        EXPECT_TRUE(sichtbar.contains(hilfe)) << "leaves the visible part";
    }
}

} // namespace

#include "app/Statussymbol.h"

#include <gtest/gtest.h>

TEST(StatussymbolTest, FiveBarsTwoWideSpacedAndCentredInTheIcon)
{
    const QList<QRectF> balken = Statussymbol::balken(QRectF(QPointF(0, 0), Statussymbol::groesse));
    ASSERT_EQ(balken.size(), 5);
    const double hoehen[] = {0.22, 0.58, 1.0, 0.50, 0.26};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(balken[i].width(), 2.0);
        EXPECT_NEAR(balken[i].left(), 0.6 + 3.7 * i, 1e-9);
        EXPECT_NEAR(balken[i].height(), hoehen[i] * 14, 1e-9);
        EXPECT_NEAR(balken[i].center().y(), 7.0, 1e-9);
    }
    EXPECT_NEAR(balken.last().right() - balken.first().left(), 16.8, 1e-9);
}

TEST(StatussymbolTest, TheIconHasPixelsOnlyWhereTheBarsAre)
{
    const QImage bild = Statussymbol::makeStatusIcon().pixmap(QSize(18, 18)).toImage();
    ASSERT_EQ(bild.size(), QSize(18, 18));
    // In the square the drawing starts 2 down. The middle bar fills the drawing's height; the
    // short first bar leaves its column clear above it; the gaps between the bars stay (nearly) clear.
    EXPECT_GT(qAlpha(bild.pixel(9, 9)), 200);
    EXPECT_GT(qAlpha(bild.pixel(9, 3)), 200);
    EXPECT_EQ(qAlpha(bild.pixel(9, 0)), 0);
    EXPECT_GT(qAlpha(bild.pixel(1, 9)), 200);
    EXPECT_EQ(qAlpha(bild.pixel(1, 5)), 0);
    EXPECT_LT(qAlpha(bild.pixel(3, 9)), 60);
}

// The dark look on a real window: the mark's pixels, the symbol font, the two buttons.
#include "Buehne.h"

#include "shell/FloatingPanel.h"
#include "shell/Kurzhilfe.h"
#include "shell/NufoMark.h"
#include "shell/Symbole.h"

#include <QRawFont>
#include <QTest>
#include <QToolTip>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool hintergrund(QRgb p)
{
    const QColor h = Buehne::hintergrund;
    return qAbs(qRed(p) - h.red()) <= 2 && qAbs(qGreen(p) - h.green()) <= 2 && qAbs(qBlue(p) - h.blue()) <= 2;
}

NufoMark* marke(QSizeF groesse, bool lebt)
{
    auto* m = new NufoMark;
    m->setSize(groesse);
    m->setLebt(lebt);
    return m;
}

TEST(DunklerLookTest, TheMarkIsCentredInAWideSpaceAndGlowsOnlyWhileAlive)
{
    for (const bool lebt : {false, true}) {
        SCOPED_TRACE(lebt);
        Buehne buehne;
        buehne.zeige(marke(QSizeF(40, 20), lebt));
        const QImage bild = buehne.bild();
        ASSERT_EQ(bild.devicePixelRatio(), 1.0);
        // d = 20: body radius 6, glow to 9.6, around (20, 10) of the offered space.
        const QPointF mitte(Buehne::rand + 20, Buehne::rand + 10);
        auto pixel = [&](qreal dx, qreal dy) { return bild.pixel((mitte + QPointF(dx, dy)).toPoint()); };
        EXPECT_FALSE(hintergrund(pixel(0, 0)));
        EXPECT_GT(qBlue(pixel(0, 0)), qGreen(pixel(0, 0))); // violet, not grey
        EXPECT_EQ(hintergrund(pixel(8, 0)), !lebt);
        EXPECT_EQ(hintergrund(pixel(0, -8)), !lebt);
        // The wide space's sides stay empty.
        EXPECT_TRUE(hintergrund(pixel(-17, 0)));
        EXPECT_TRUE(hintergrund(pixel(15, 0)));
        // Nothing lies beyond the body, or beyond the glow while alive.
        const qreal reichweite = (lebt ? 9.6 : 6.0) + 1.0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (!hintergrund(bild.pixel(x, y))) {
                    ASSERT_LE(std::hypot(x + 0.5 - mitte.x(), y + 0.5 - mitte.y()), reichweite) << x << "," << y;
                }
            }
        }
    }
}

TEST(DunklerLookTest, ColourAndBarWidthLeaveTheMarkUnchanged)
{
    QImage bilder[2];
    for (int i = 0; i < 2; ++i) {
        Buehne buehne;
        NufoMark* m = marke(QSizeF(30, 30), false);
        m->setColor(i ? QColor(Qt::black) : QColor(Qt::white));
        m->setBarWidth(i ? 1.8 : 2.0);
        buehne.zeige(m);
        bilder[i] = buehne.bild().copy(buehne.bereich());
    }
    EXPECT_EQ(bilder[0], bilder[1]);
}

TEST(DunklerLookTest, TheSymbolFontHasEveryGlyphOfTheTable)
{
    const QRawFont schrift = QRawFont::fromFont(QFont(Symbole::schriftfamilie()));
    ASSERT_TRUE(schrift.isValid());
    ASSERT_EQ(schrift.familyName(), u"Material Design Icons"_s) << "fonts-materialdesignicons-webfont missing?";
    for (const QString& name : Symbole::namen()) {
        const QString zeichen = Symbole::glyphe(name);
        ASSERT_EQ(zeichen.size(), 1) << name.toStdString();
        EXPECT_TRUE(schrift.supportsCharacter(zeichen.at(0))) << name.toStdString();
    }
}

TEST(DunklerLookTest, ThePressedGradientButtonDimsAndShrinksTheGhostButtonBrightens)
{
    Buehne buehne;
    QQuickItem* primaer = buehne.zeige(u"GradientButton"_s, {{u"text"_s, u"Weiter"_s}});
    ASSERT_TRUE(primaer);
    Animationsuhr uhr;
    QTest::mousePress(&buehne.fenster(), Qt::LeftButton, {}, Buehne::mitte(primaer));
    uhr.vorspulen(1000);
    EXPECT_NEAR(primaer->opacity(), 0.7, 0.005);
    EXPECT_NEAR(primaer->scale(), 0.97, 0.001);
    QTest::mouseRelease(&buehne.fenster(), Qt::LeftButton, {}, Buehne::mitte(primaer));
    uhr.vorspulen(1000);
    EXPECT_EQ(primaer->opacity(), 1);
    EXPECT_EQ(primaer->scale(), 1);

    for (const bool destruktiv : {false, true}) {
        SCOPED_TRACE(destruktiv);
        Buehne b;
        QQuickItem* knopf = b.zeige(u"GhostButton"_s, {{u"text"_s, u"Verwerfen"_s}, {u"destructive"_s, destruktiv}});
        ASSERT_TRUE(knopf);
        auto* flaeche = knopf->property("background").value<QQuickItem*>();
        auto* beschriftung = knopf->property("contentItem").value<QQuickItem*>();
        const QColor schrift = beschriftung->property("color").value<QColor>();
        EXPECT_EQ(schrift.rgb(), destruktiv ? QColor(0xFF, 0x5C, 0x5C).rgb() : QColor(Qt::white).rgb());
        auto fuellung = [&] { return flaeche->property("color").value<QColor>().alphaF(); };
        EXPECT_NEAR(fuellung(), 0.07, 0.005);
        QTest::mousePress(&b.fenster(), Qt::LeftButton, {}, Buehne::mitte(knopf));
        EXPECT_NEAR(fuellung(), 0.14, 0.005);
        EXPECT_EQ(knopf->scale(), 1);
        QTest::mouseRelease(&b.fenster(), Qt::LeftButton, {}, Buehne::mitte(knopf));
        EXPECT_NEAR(fuellung(), 0.07, 0.005);
    }
}

TEST(DunklerLookTest, TooltipsAreDarkOverlaysOfTheirOwnBesideTheirWindow)
{
    Buehne buehne;
    QQuickItem* knopf = buehne.zeige(u"GhostButton"_s, {{u"text"_s, u"Hilfe"_s}});
    ASSERT_TRUE(knopf);
    const Kurzhilfe hilfe;
    hilfe.zeige(knopf, u"Ziehen zum Verschieben"_s);
    FloatingPanel* panel = Kurzhilfe::panel();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
    // Outside the window it explains, which an overlay is barely larger than.
    EXPECT_FALSE(panel->geometry().intersects(buehne.fenster().geometry()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    ASSERT_TRUE(wartet([&] { return !panel->grabWindow().isNull(); }));
    // Light text on the dark look's ground, never the desktop's light-yellow tooltip.
    const QImage bild = panel->grabWindow();
    int dunkel = 0, hell = 0;
    for (int x = 0; x < bild.width(); ++x) {
        const QColor p = bild.pixelColor(x, bild.height() / 2);
        dunkel += p.lightness() < 40 ? 1 : 0;
        hell += p.lightness() > 180 ? 1 : 0;
    }
    EXPECT_GT(dunkel, bild.width() / 3);
    EXPECT_GT(hell, 0);
    hilfe.verberge();
    EXPECT_EQ(Kurzhilfe::panel(), nullptr);
}

} // namespace

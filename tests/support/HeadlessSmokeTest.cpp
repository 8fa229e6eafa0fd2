// The X server of scripts/headless: a Qt window appears on it and is drawn.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

namespace {

class FilledWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::magenta); }
};

} // namespace

TEST(HeadlessX11, AWindowIsShownAndDrawn)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    FilledWindow window;
    window.setGeometry(100, 100, 120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposed, the window paints in its own time: the screen shows it once the frame is there.
    QColor gesehen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            gesehen = window.screen()->grabWindow(0, 110, 110, 10, 10).toImage().pixelColor(5, 5);
            return gesehen == QColor(Qt::magenta);
        },
        60000))
        << gesehen.name().toStdString();
}

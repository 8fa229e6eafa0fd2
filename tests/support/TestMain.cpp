// The main of every test program: GoogleTest inside a Qt application, so queued calls, timers and
// windows work. Programs built with VELMORA_TEST_GUI show windows and run under scripts/headless.
#include <gtest/gtest.h>

#ifdef VELMORA_TEST_GUI
#include <QApplication>
#include <QQuickWindow>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VELMORA_TEST_GUI
    // The views draw as in the program: with Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
    const TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

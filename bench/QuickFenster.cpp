// The baselines of the memory at rest: the least a Qt Quick program of this kind costs.
//   velmora-quickfenster           a window of the hub's size (1080 × 700) with Qt Quick Controls
//                                  (a column of buttons, a list of rows with labels and switches),
//                                  in a QApplication as the program has;
//   velmora-quickfenster --leiste  one small frameless Qt Quick window with one text, as the idle
//                                  bar, in a QGuiApplication.
// Both draw with Qt Quick's software renderer and the controls' Basic style, as the program's windows
// do, and print "bereit" once their first frame is on the screen.
#include <QApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

constexpr auto leiste = R"(
import QtQuick
Window {
    width: 240; height: 40; visible: true; color: "#111111"; flags: Qt.FramelessWindowHint
    Rectangle {
        anchors.fill: parent; anchors.margins: 4; radius: 16; color: "#333333"
        Text { anchors.centerIn: parent; text: "Velmora"; color: "white" }
    }
})";

constexpr auto fenster = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
Window {
    width: 1080; height: 700; visible: true; color: "#111111"
    RowLayout {
        anchors.fill: parent
        ColumnLayout {
            Repeater { model: 10; Button { text: "Seite " + index } }
        }
        ListView {
            Layout.fillWidth: true; Layout.fillHeight: true; model: 40
            delegate: RowLayout {
                Label { text: "Eintrag " + index + " – ein Satz mit Wörtern" }
                CheckBox {}
                Switch {}
            }
        }
    }
})";

} // namespace

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    const bool alsLeiste = argc > 1 && qstrcmp(argv[1], "--leiste") == 0;
    const std::unique_ptr<QGuiApplication> app =
        alsLeiste ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(alsLeiste ? leiste : fenster);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::puts("bereit");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Hub
import Velmora.Shell

// A switch without a visible label, tinted in ink when on; `klein` is the smallest size. It tells
// a flip by the user through `toggled`; the owner writes then, never when a binding moves it.
T.Switch {
    id: schalter
    property bool klein: false
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    padding: 0

    indicator: Rectangle {
        objectName: "bahn"
        implicitWidth: schalter.klein ? 28 : 36
        implicitHeight: schalter.klein ? 16 : 20
        radius: height / 2
        color: schalter.checked ? Heft.tinte : "#DAD6CB"

        Fokusring {
            an: schalter.visualFocus
            rundung: parent.radius
            farbe: Heft.flieder
        }

        Rectangle {
            x: schalter.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"

            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }
}

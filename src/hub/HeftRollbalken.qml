import QtQuick
import QtQuick.Templates as T
import Velmora.Hub

// The light look's vertical scroll bar: a thin ink thumb, shown only while there is more to see.
T.ScrollBar {
    id: balken
    objectName: "rollbalken"
    implicitWidth: 10
    padding: 2
    visible: size < 1
    minimumSize: 0.05

    contentItem: Rectangle {
        implicitWidth: 6
        radius: width / 2
        color: Heft.tinte3
        opacity: balken.active ? 1 : 0.5
    }
}

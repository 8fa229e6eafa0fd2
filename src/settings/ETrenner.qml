import QtQuick
import Velmora.Hub

// The hairline between two rows of a card, lined up with the row texts.
Item {
    width: parent ? parent.width : 0
    height: 1
    Rectangle {
        x: 18
        width: parent.width - 36
        height: 1
        color: Heft.linie
        opacity: 0.7
    }
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Hub

// The light look's card: its content inset by `padding` on a white rounded rectangle outlined by a
// hairline inside its edge. A single child sets the card's natural size.
T.Pane {
    id: karte
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 16

    background: Rectangle {
        radius: 14
        color: Heft.karte
        border.width: 1
        border.color: Heft.linie
    }
}

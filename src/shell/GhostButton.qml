import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The secondary button of the dark look: a faint capsule whose fill brightens while pressed.
T.Button {
    id: knopf
    property bool destructive: false
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    font.pixelSize: 13
    font.weight: Font.Medium

    contentItem: Text {
        text: knopf.text
        textFormat: Text.PlainText
        font: knopf.font
        color: knopf.destructive ? Theme.danger : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: Qt.rgba(1, 1, 1, knopf.down ? 0.14 : 0.07)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)

        Fokusring {
            an: knopf.visualFocus
            rundung: parent.radius
            farbe: Theme.accent1
        }
    }
}

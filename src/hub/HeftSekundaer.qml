import QtQuick
import QtQuick.Templates as T
import Velmora.Hub
import Velmora.Shell

// The secondary button of the light look: a light grey capsule without a border whose fill
// deepens while pressed; a destructive one has a red label on the same capsule.
T.Button {
    id: knopf
    property bool destruktiv: false
    /// A symbol before the label (a name of Symbole), none when empty.
    property string symbol
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    font.pixelSize: Math.round(12.5)
    font.weight: Font.Medium

    contentItem: KnopfBeschriftung {
        symbol: knopf.symbol
        text: knopf.text
        font: knopf.font
        farbe: knopf.destruktiv ? Heft.rot : Heft.tinte
    }
    background: Rectangle {
        objectName: "kapsel"
        radius: height / 2

        Fokusring {
            an: knopf.visualFocus
            rundung: parent.radius
            farbe: Heft.flieder
        }
        color: Qt.rgba(0xEC / 255, 0xEA / 255, 0xE2 / 255, knopf.down ? 1 : 0.8)
    }
}

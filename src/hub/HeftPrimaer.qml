import QtQuick
import QtQuick.Templates as T
import Velmora.Hub
import Velmora.Shell

// The primary button of the light look: an ink capsule with a white label, dimmed while pressed.
T.Button {
    id: knopf
    /// A symbol before the label (a name of Symbole), none when empty.
    property string symbol
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 15
    rightPadding: 15
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: Math.round(12.5)
    font.weight: Font.DemiBold
    opacity: down ? 0.75 : 1

    contentItem: KnopfBeschriftung {
        symbol: knopf.symbol
        text: knopf.text
        font: knopf.font
        farbe: "white"
    }
    background: Rectangle {
        objectName: "kapsel"
        radius: height / 2

        Fokusring {
            an: knopf.visualFocus
            rundung: parent.radius
            farbe: Heft.flieder
        }
        color: Heft.tinte
    }
}

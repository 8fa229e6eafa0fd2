import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The wizard's capsule button: ink with a white label, or white with an ink label on the dark page.
T.Button {
    id: knopf
    property bool hell: false
    implicitWidth: Math.max(180, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 26
    rightPadding: 26
    topPadding: 11
    bottomPadding: 11
    font.pixelSize: Math.round(13.5)
    font.weight: Font.DemiBold
    opacity: !enabled ? 0.35 : (down ? 0.75 : 1)
    scale: down ? 0.98 : 1

    contentItem: Text {
        text: knopf.text
        textFormat: Text.PlainText
        font: knopf.font
        color: knopf.hell ? Blatt.tinte : "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: knopf.hell ? "white" : Blatt.tinte

        Fokusring {
            an: knopf.visualFocus
            rundung: parent.radius
            farbe: Blatt.flieder
        }
    }
}

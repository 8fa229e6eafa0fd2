import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The primary button of the dark look: a violet capsule that dims and shrinks a little while pressed.
T.Button {
    id: knopf
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: 13
    font.weight: Font.DemiBold

    opacity: down ? 0.7 : 1
    scale: down ? 0.97 : 1
    Behavior on opacity { Feder { antwort: 0.25; daempfungsanteil: 0.7 } }
    Behavior on scale { Feder { antwort: 0.25; daempfungsanteil: 0.7 } }

    contentItem: Text {
        text: knopf.text
        textFormat: Text.PlainText
        font: knopf.font
        color: Qt.rgba(1, 1, 1, 0.96)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rundform {
        von: Theme.accent2
        bis: Theme.accent3

        Fokusring {
            an: knopf.visualFocus
            rundung: Math.min(parent.width, parent.height) / 2
            farbe: Theme.accent1
        }
    }
}

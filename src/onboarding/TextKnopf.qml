import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// A plain text button of the wizard: 11.5 points, medium weight; reached with Tab like the others.
T.AbstractButton {
    id: knopf
    property color color: Blatt.tinte
    implicitWidth: beschriftung.implicitWidth
    implicitHeight: beschriftung.implicitHeight
    font.pixelSize: Math.round(11.5)
    font.weight: Font.Medium

    contentItem: Text {
        id: beschriftung
        text: knopf.text
        textFormat: Text.PlainText
        font: knopf.font
        color: knopf.color
    }
    background: Item {
        Fokusring {
            an: knopf.visualFocus
            rundung: 4
            farbe: Blatt.flieder
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}

import QtQuick
import QtQuick.Templates as T

// The wizard's single-line field: white, rounded, outlined, with a soft shadow. Return is its step's
// to decide (`accepted`).
T.TextField {
    id: feld
    property string platzhalter
    /// The first field of its step: it takes the keyboard whenever it comes on the screen.
    property bool zuerst: false
    onVisibleChanged: if (zuerst && visible) forceActiveFocus()
    Component.onCompleted: if (zuerst && visible) forceActiveFocus()
    implicitWidth: 320
    implicitHeight: contentHeight + topPadding + bottomPadding
    leftPadding: 14
    rightPadding: 14
    topPadding: 11
    bottomPadding: 11
    font.pixelSize: 14
    color: Blatt.tinte
    selectionColor: Qt.rgba(0x8A / 255, 0x7B / 255, 0xF0 / 255, 0.35)
    selectedTextColor: Blatt.tinte
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true

    Text {
        x: feld.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: feld.text.length === 0
        text: feld.platzhalter
        textFormat: Text.PlainText
        font: feld.font
        color: Qt.rgba(0x8A / 255, 0x85 / 255, 0x80 / 255, 0.8)
    }
    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: 12
            color: Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.04)
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Blatt.karte
            border.width: 1
            border.color: Blatt.linie
        }
    }
}

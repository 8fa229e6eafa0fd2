import QtQuick

// A plain text button of the wizard: 11.5 points, medium weight.
Text {
    id: knopf
    signal clicked()
    textFormat: Text.PlainText
    font.pixelSize: Math.round(11.5)
    font.weight: Font.Medium
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        cursorShape: Qt.PointingHandCursor
        onClicked: knopf.clicked()
    }
}

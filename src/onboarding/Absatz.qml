import QtQuick

// A step's paragraph: 13 points, grey (white at 0.6 on the dark page), never cut short.
Text {
    property bool dunkel: false
    textFormat: Text.PlainText
    font.pixelSize: 13
    color: dunkel ? Qt.rgba(1, 1, 1, 0.6) : Blatt.grau
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    lineHeight: 1.1
}

import QtQuick
import Velmora.Shell

// A symbol by its name (see Symbole), drawn as a glyph of the symbol font.
Text {
    property string name
    property real size: 11
    property bool bold: false
    text: Symbole.zeichen(name)
    textFormat: Text.PlainText
    font.family: Symbole.schrift
    font.pixelSize: Math.round(size)
    font.bold: bold
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}

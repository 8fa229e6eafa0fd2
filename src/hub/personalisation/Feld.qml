import QtQuick
import QtQuick.Templates as T
import Velmora.Hub

// A one-line text field of the sheets: no border of its own, 10 inside a rounded field fill, its
// placeholder in faint ink while it is empty. Return (`accepted`) is the sheet's to decide: it
// presses the sheet's main button.
T.TextField {
    id: feld
    implicitWidth: 200
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: 10
    font.pixelSize: 13
    color: Heft.tinte
    selectionColor: Heft.flieder
    selectedTextColor: "white"
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        radius: 8
        color: Heft.feld
    }

    Text {
        x: feld.leftPadding
        y: feld.topPadding
        width: feld.width - feld.leftPadding - feld.rightPadding
        height: feld.height - feld.topPadding - feld.bottomPadding
        visible: feld.length === 0 && feld.preeditText === ""
        text: feld.placeholderText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font: feld.font
        color: Heft.tinte3
    }
}

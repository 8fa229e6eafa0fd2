import QtQuick
import QtQuick.Templates as T
import Velmora.Hub

// A multi-line editor of the sheets, of a fixed height: longer text scrolls inside it. 6 inside a
// rounded field fill; line breaks are kept as typed.
Rectangle {
    id: editor
    property alias text: bereich.text
    property alias bereich: bereich
    implicitWidth: 200
    implicitHeight: 120
    radius: 8
    color: Heft.feld

    Flickable {
        id: rolle
        anchors.fill: parent
        anchors.margins: 6
        clip: true
        contentWidth: width
        contentHeight: bereich.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: bereich
            objectName: "bereich"
            wrapMode: TextEdit.Wrap
            font.pixelSize: 13
            color: Heft.tinte
            selectionColor: Heft.flieder
            selectedTextColor: "white"
            selectByMouse: true
            textFormat: TextEdit.PlainText
            padding: 0
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Velmora.Hub

// One clean-up switch on a card: its title and what it does. It starts from the stored value and
// writes its key only when the user flips it.
HeftKarte {
    id: zeile
    required property string titel
    required property string sub
    required property string schluessel
    property bool an: false
    padding: 16

    Vorgabe {
        id: gespeichert
        schluessel: zeile.schluessel
        standard: false
    }
    Component.onCompleted: an = gespeichert.wert === true

    contentItem: RowLayout {
        spacing: 8

        ColumnLayout {
            spacing: 2
            Text {
                text: zeile.titel
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Heft.tinte
            }
            Text {
                text: zeile.sub
                font.pixelSize: Math.round(11.5)
                color: Heft.tinte2
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Schalter {
            objectName: "schalter"
            checked: zeile.an
            onToggled: {
                zeile.an = checked
                gespeichert.wert = checked
                checked = Qt.binding(() => zeile.an)
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// The scratch-note editor: the close button, the title, a hairline and the free text, on the paper
// ground. It edits its model's own copy; the copy is saved (or an empty note removed) whenever the
// editor leaves the screen, and by the close button, which then asks its host to close it.
NotizRahmen {
    id: ansicht
    implicitWidth: 420
    implicitHeight: 380

    readonly property ZettelModell m: modell as ZettelModell

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            Rectangle {
                objectName: "schliessen"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                radius: 12
                color: Heft.feld
                Symbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 10
                    bold: true
                    color: Heft.tinte2
                }
                TapHandler {
                    onTapped: {
                        ansicht.m.sichern()
                        ansicht.zurueck()
                    }
                }
            }
            TextField {
                id: titelFeld
                objectName: "titel"
                Layout.fillWidth: true
                text: ansicht.m.titel
                onTextEdited: ansicht.m.titel = text
                horizontalAlignment: TextInput.AlignHCenter
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Heft.tinte
                placeholderText: "Ohne Titel"
                placeholderTextColor: Heft.tinte3
                selectByMouse: true
                background: null
                padding: 0
                Keys.onEscapePressed: ansicht.zurueck()
            }
            // Only balances the close button.
            Symbol {
                objectName: "vergroessern"
                Layout.preferredWidth: 24
                name: "arrow.up.left.and.arrow.down.right"
                size: 10
                color: Heft.tinte3
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Heft.linie
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                id: textFeld
                objectName: "text"
                text: ansicht.m.gedanken
                onTextChanged: if (textFeld.text !== ansicht.m.gedanken) ansicht.m.gedanken = textFeld.text
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.pixelSize: 13
                color: Heft.tinte
                selectByMouse: true
                padding: 10
                background: null
                focus: true
                Keys.onEscapePressed: ansicht.zurueck()
            }
        }
    }
}

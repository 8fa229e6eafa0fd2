import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// The scratch-note editor: the close button, the title, a hairline and the free text, on the paper
// ground. It edits its model's own copy; the copy is saved (or an empty note removed) whenever the
// editor leaves the screen, and by the close button, which then asks its host to close it.
// Typing goes where the note needs it at once: a new note's title, else the end of its text.
NotizRahmen {
    id: ansicht
    implicitWidth: 420
    implicitHeight: 380

    readonly property ZettelModell m: modell as ZettelModell

    Component.onCompleted: {
        if (m.titel === "" && m.gedanken === "") {
            titelFeld.forceActiveFocus()
        } else {
            textFeld.cursorPosition = textFeld.length
            textFeld.forceActiveFocus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            T.AbstractButton {
                id: schliessKnopf
                objectName: "schliessen"
                text: "Schließen"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                onClicked: {
                    ansicht.m.sichern()
                    ansicht.zurueck()
                }
                background: Rectangle {
                    radius: 12
                    color: Heft.feld
                    Fokusring {
                        an: schliessKnopf.visualFocus
                        rundung: parent.radius
                        farbe: Heft.flieder
                    }
                }
                contentItem: Symbol {
                    name: "xmark"
                    size: 10
                    bold: true
                    color: Heft.tinte2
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
                // Return goes on to the text, as the next line of the note.
                Keys.onReturnPressed: textFeld.forceActiveFocus()
                Keys.onEnterPressed: textFeld.forceActiveFocus()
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
            // The text wraps at the view's width: as wide as the view, never as wide as the wrapped
            // text, which would make the view's implicit width depend on itself.
            contentWidth: availableWidth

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
                Keys.onEscapePressed: ansicht.zurueck()
            }
        }
    }
}

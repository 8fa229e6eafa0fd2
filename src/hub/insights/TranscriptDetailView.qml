import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Insights

// The sheet of one dictation over the hub: its text to edit, what was said, and the actions to
// listen, run it again and copy. However it closes, its close steps run once.
Popup {
    id: blattAnsicht
    objectName: "blattPopup"

    required property AppState app
    required property string eintrag
    readonly property EintragBlatt blatt: steuerung

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 520
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: steuerung.schliessen()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    background: Rectangle {
        color: Heft.grund
        radius: 12
        border.width: 1
        border.color: Heft.linie
    }

    EintragBlatt {
        id: steuerung
        app: blattAnsicht.app
        eintrag: blattAnsicht.eintrag
    }

    contentItem: ColumnLayout {
        objectName: "blatt"
        spacing: 0

        // Header: the title (with "AGENT" for an agent answer), the date, the close button.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 18
            spacing: 10

            ColumnLayout {
                spacing: 2
                RowLayout {
                    spacing: 8
                    Text {
                        objectName: "titel"
                        text: steuerung.titel
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.bold: true
                        color: Heft.tinte
                    }
                    Rectangle {
                        objectName: "agentMarke"
                        visible: steuerung.agent
                        implicitWidth: agentText.implicitWidth + 10
                        implicitHeight: agentText.implicitHeight + 4
                        radius: height / 2
                        color: Heft.flieder
                        Text {
                            id: agentText
                            anchors.centerIn: parent
                            text: "AGENT"
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.Black
                            font.letterSpacing: 0.8
                            color: Qt.rgba(1, 1, 1, 0.96)
                        }
                    }
                }
                Text {
                    objectName: "datum"
                    // What a screen reader reads.
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: steuerung.datum
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Heft.tinte3
                }
            }
            Item {
                Layout.fillWidth: true
            }
            AbstractButton {
                objectName: "schliessen"
                implicitWidth: 22
                implicitHeight: 22
                background: Rectangle {
                    radius: width / 2
                    color: Heft.feld
                }
                contentItem: Symbol {
                    name: "xmark"
                    size: 10
                    bold: true
                    color: Heft.tinte2
                }
                onClicked: blattAnsicht.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Heft.linie
        }

        ScrollView {
            id: rollen
            Layout.fillWidth: true
            Layout.minimumHeight: 160
            Layout.maximumHeight: 320
            Layout.preferredHeight: Math.min(320, Math.max(160, inhalt.implicitHeight))
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                id: inhalt
                width: rollen.availableWidth
                spacing: 14

                Item {
                    Layout.preferredHeight: 4
                }
                RowLayout {
                    objectName: "laeuft"
                    visible: steuerung.regenerating
                    Layout.leftMargin: 18
                    spacing: 8
                    Symbol {
                        name: "arrow.clockwise"
                        size: 12
                        color: Heft.tinte2
                        RotationAnimator on rotation {
                            from: 0
                            to: 360
                            duration: 900
                            loops: Animation.Infinite
                            running: steuerung.regenerating
                        }
                    }
                    Text {
                        text: "Wird neu formuliert …"
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Heft.tinte2
                    }
                }
                TextArea {
                    id: feld
                    objectName: "textfeld"
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.minimumHeight: 90
                    text: steuerung.text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: Math.round(13.5)
                    color: Heft.tinte
                    selectByMouse: true
                    background: null
                    onTextChanged: if (text !== steuerung.text) steuerung.text = text
                }
                AbstractButton {
                    objectName: "rohSchalter"
                    Layout.leftMargin: 18
                    property bool offen: true
                    implicitWidth: rohReihe.implicitWidth
                    implicitHeight: rohReihe.implicitHeight
                    contentItem: Row {
                        id: rohReihe
                        spacing: 5
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: rohSchalter.offen ? "chevron.down" : "chevron.right"
                            size: 9
                            bold: true
                            color: Heft.tinte3
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Was du gesagt hast"
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Heft.tinte3
                        }
                    }
                    id: rohSchalter
                    onClicked: offen = !offen
                }
                TextEdit {
                    objectName: "roh"
                    visible: rohSchalter.offen
                    Layout.fillWidth: true
                    Layout.leftMargin: 18
                    Layout.rightMargin: 18
                    Layout.bottomMargin: 18
                    text: steuerung.roh
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 12
                    color: Heft.tinte2
                }
            }
        }

        // The status line: what went wrong last.
        Text {
            objectName: "meldung"
            visible: steuerung.meldung !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.bottomMargin: 8
            text: steuerung.meldung
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Heft.rot
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Heft.linie
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 8

            HeftSekundaer {
                objectName: "anhoeren"
                text: steuerung.playing ? "Stopp" : "Anhören"
                symbol: steuerung.playing ? "stop.fill" : "play.fill"
                enabled: steuerung.hatAufnahme
                opacity: enabled ? 1 : 0.4
                onClicked: steuerung.togglePlayback()
            }
            HeftSekundaer {
                objectName: "neu"
                text: steuerung.erkennen ? "Erneut erkennen" : "Neu generieren"
                symbol: "arrow.clockwise"
                enabled: steuerung.neuMoeglich
                opacity: enabled ? 1 : 0.4
                onClicked: steuerung.regenerate()
            }
            Item {
                Layout.fillWidth: true
            }
            HeftPrimaer {
                objectName: "blattKopieren"
                text: "Kopieren"
                symbol: "doc.on.doc"
                // Nothing to copy without a text.
                enabled: steuerung.text !== ""
                opacity: enabled ? 1 : 0.4
                onClicked: steuerung.kopieren()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// The meeting notes: search, today's meetings, and the notes by day, newest first. A row opens its
// note in the meeting-note view as a sheet; new notes and tour notes open there at once.
HeftSeite {
    id: seite
    objectName: "mitschreiberSeite"

    required property AppState app
    required property var ablage
    required property var schreiber
    required property var kalender
    /// The page's title, as the hub's placeholder pages carry theirs.
    readonly property string titel: "Mitschreiber"
    /// The selected tab: 0 "Meine Notizen", 1 "Mit mir geteilt".
    property int tab: 0
    /// The id of the note whose sheet is open; empty while none is.
    property string offen

    spacing: 0

    // Typing on the page searches at once: the search takes the keyboard once the page is the
    // hub's (the hub's page stack hands the keyboard to the page when it has come in).
    StackView.onActivated: suche.forceActiveFocus()

    MitschreiberModell {
        id: modell
        ablage: seite.ablage
        schreiber: seite.schreiber
    }
    readonly property MitschreiberModell liste: modell

    function oeffnen(id) {
        if (id !== "")
            seite.offen = id
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Mitschreiber"
        }
        Item {
            Layout.fillWidth: true
        }
        HeftSekundaer {
            objectName: "rundgang"
            text: "Rundgang starten"
            symbol: "play.circle"
            onClicked: seite.oeffnen(modell.rundgang())
        }
        HeftPrimaer {
            objectName: "neu"
            text: "Neue Notiz"
            symbol: "plus"
            onClicked: seite.oeffnen(modell.neu())
        }
    }

    // The search field.
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 20
        implicitHeight: suchReihe.implicitHeight + 22
        radius: height / 2
        color: "white"
        border.width: 1
        border.color: Heft.linie

        RowLayout {
            id: suchReihe
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8

            Symbol {
                name: "magnifyingglass"
                size: 13
                color: Heft.tinte3
            }
            TextField {
                id: suche
                objectName: "suche"
                Layout.fillWidth: true
                text: modell.frage
                onTextEdited: modell.frage = text
                font.pixelSize: 13
                color: Heft.tinte
                placeholderText: "Notizen durchsuchen — Titel, Mitschrift, Zusammenfassung"
                placeholderTextColor: Heft.tinte3
                selectByMouse: true
                background: null
                padding: 0
            }
            Symbol {
                objectName: "sucheLeeren"
                visible: modell.frage !== ""
                name: "xmark.circle.fill"
                size: 13
                color: Heft.tinte3
                TapHandler { onTapped: modell.frage = "" }
            }
        }
    }

    // Today's meetings.
    Row {
        Layout.topMargin: 26
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "sun.max"
            size: 11
            color: Heft.tinte3
        }
        Text {
            text: "HEUTE"
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            font.bold: true
            font.letterSpacing: 1.4
            color: Heft.tinte3
        }
    }
    HeuteMeetings {
        objectName: "heuteMeetings"
        Layout.fillWidth: true
        kalender: seite.kalender
        schreiber: seite.schreiber
    }

    HeftTabs {
        objectName: "tabs"
        Layout.fillWidth: true
        Layout.topMargin: 8
        titel: ["Meine Notizen", "Mit mir geteilt"]
        auswahl: seite.tab
        onAuswahlChanged: seite.tab = auswahl
    }

    Text {
        objectName: "leerText"
        Layout.fillWidth: true
        Layout.topMargin: 44
        Layout.bottomMargin: 44
        visible: seite.tab === 1 || modell.leer
        horizontalAlignment: Text.AlignHCenter
        text: seite.tab === 1 ? "Noch hat niemand etwas mit dir geteilt."
                              : "Noch keine Notizen — starte mit „Neue Notiz”."
        textFormat: Text.PlainText
        font.pixelSize: Math.round(12.5)
        color: Heft.tinte2
    }

    Repeater {
        model: seite.tab === 0 ? modell.gruppen : []

        ColumnLayout {
            id: gruppe
            required property var modelData
            required property int index
            objectName: "gruppe_" + index
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "tagName"
                // What a screen reader reads.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.topMargin: 16
                Layout.bottomMargin: 4
                text: gruppe.modelData.name
                textFormat: Text.PlainText
                font.pixelSize: Math.round(10.5)
                font.weight: Font.DemiBold
                font.letterSpacing: 1.2
                color: Heft.tinte3
            }
            Repeater {
                model: gruppe.modelData.eintraege

                Rectangle {
                    id: zeile
                    required property var modelData
                    objectName: "zeile_" + modelData.id
                    Layout.fillWidth: true
                    implicitHeight: zeilenReihe.implicitHeight + 18
                    radius: 12
                    color: "white"
                    border.width: 1
                    border.color: Heft.linie

                    TapHandler { onTapped: seite.oeffnen(zeile.modelData.id) }

                    RowLayout {
                        id: zeilenReihe
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        anchors.topMargin: 9
                        anchors.bottomMargin: 9
                        spacing: 12

                        Rectangle {
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            radius: 8
                            color: Heft.feld
                            Symbol {
                                anchors.centerIn: parent
                                name: "doc.text"
                                size: 13
                                color: Heft.tinte2
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "titel"
                                Layout.fillWidth: true
                                text: zeile.modelData.titel
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Math.round(13.5)
                                font.weight: Font.Medium
                                color: Heft.tinte
                            }
                            Row {
                                spacing: 6
                                Text {
                                    objectName: "zeit"
                                    // What a screen reader reads.
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: zeile.modelData.zeit
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    color: Heft.tinte3
                                }
                                Text {
                                    text: "·"
                                    font.pixelSize: 11
                                    color: Heft.tinte3
                                }
                                Row {
                                    objectName: "fertig"
                                    visible: zeile.modelData.marke === "zusammenfassung"
                                    spacing: 3
                                    Symbol {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "checkmark"
                                        size: 11
                                        color: Heft.gruen
                                    }
                                    Text {
                                        text: "Zusammenfassung"
                                        font.pixelSize: 11
                                        color: Heft.gruen
                                    }
                                }
                                Text {
                                    objectName: "erzeugen"
                                    visible: zeile.modelData.marke === "erzeugen"
                                    text: "Zusammenfassung erzeugen"
                                    font.pixelSize: 11
                                    font.underline: true
                                    color: Heft.tinte2
                                    // Takes its own clicks: the row beneath opens the note.
                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: modell.zusammenfassen(zeile.modelData.id)
                                    }
                                }
                                Text {
                                    objectName: "keineMitschrift"
                                    visible: zeile.modelData.marke === "keineMitschrift"
                                    text: "noch keine Mitschrift"
                                    font.pixelSize: 11
                                    color: Heft.tinte3
                                }
                            }
                        }
                        Symbol {
                            objectName: "loeschen"
                            name: "trash"
                            size: 12
                            // The note being recorded cannot go: the note-taker writes into it.
                            readonly property bool an: zeile.modelData.loeschbar
                            opacity: an ? 1 : 0.4
                            color: Heft.tinte3
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -4
                                onClicked: if (parent.an) modell.loeschen(zeile.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }

    // The sheet of the chosen note; it saves when it leaves the screen.
    Loader {
        objectName: "blattLader"
        active: seite.offen !== ""
        sourceComponent: NotizBlatt {
            id: blatt
            readonly property var notizModell: modell.blatt(seite.offen)
            onClosed: {
                modell.blattFreigeben(notizModell)
                seite.offen = ""
            }
            Component.onCompleted: open()

            NotizFenster {
                objectName: "blattAnsicht"
                modell: blatt.notizModell
                onSchliessen: blatt.close()
            }
        }
    }
}

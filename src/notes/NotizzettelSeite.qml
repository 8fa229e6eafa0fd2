import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// The scratch notes: the two switches that reach them from anywhere (the idle bar's button and
// Alt+S), the intro card, and every scratch note, newest first. A row opens its note in the
// scratch-note editor as a sheet; a new note opens there at once.
HeftSeite {
    id: seite
    objectName: "notizzettelSeite"

    required property var ablage
    /// The page's title, as the hub's placeholder pages carry theirs.
    readonly property string titel: "Notizzettel"
    /// The id of the note whose sheet is open; empty while none is.
    property string offen

    spacing: 0

    NotizzettelModell {
        id: modell
        ablage: seite.ablage
    }
    readonly property NotizzettelModell liste: modell

    Vorgabe {
        id: inLeiste
        schluessel: "zettel.inLeiste"
        standard: true
    }
    Vorgabe {
        id: kurzbefehl
        schluessel: "zettel.kurzbefehl"
        standard: true
    }

    function neu() {
        const id = modell.neu()
        if (id !== "")
            seite.offen = id
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Notizzettel"
            beta: true
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            text: "Zur Leiste hinzufügen"
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Heft.tinte2
        }
        Switch {
            id: leistenSchalter
            objectName: "inLeiste"
            checked: inLeiste.schalterOder(true)
            // Written only when the user flips it: an untouched key stays absent.
            onToggled: inLeiste.wert = checked
            Connections {
                target: inLeiste
                function onWertChanged() { leistenSchalter.checked = inLeiste.schalterOder(true) }
            }
            indicator: Rectangle {
                implicitWidth: 32
                implicitHeight: 18
                x: leistenSchalter.leftPadding
                y: parent.height / 2 - height / 2
                radius: 9
                color: leistenSchalter.checked ? Heft.tinte : Heft.linie
                Rectangle {
                    x: leistenSchalter.checked ? parent.width - width - 2 : 2
                    y: 2
                    width: 14
                    height: 14
                    radius: 7
                    color: "white"
                }
            }
        }
        Item {
            id: kurzKnopf
            objectName: "kurzbefehl"
            readonly property bool an: (kurzbefehl.wert, kurzbefehl.schalterOder(true))
            implicitWidth: kurzReihe.implicitWidth
            implicitHeight: kurzReihe.implicitHeight
            ToolTip.visible: kurzHover.hovered
            ToolTip.text: kurzKnopf.an ? "Kurzbefehl aktiv — Alt+S öffnet den Notizzettel überall"
                                       : "Klicken, um den Kurzbefehl zu aktivieren"
            HoverHandler { id: kurzHover }
            TapHandler { onTapped: kurzbefehl.wert = !kurzKnopf.an }

            Row {
                id: kurzReihe
                spacing: 4
                HeftTaste { text: "Alt" }
                HeftTaste { text: "S" }
                Symbol {
                    objectName: "kurzZustand"
                    anchors.verticalCenter: parent.verticalCenter
                    name: kurzKnopf.an ? "checkmark.circle.fill" : "circle"
                    size: 12
                    color: kurzKnopf.an ? Heft.gruen : Heft.tinte3
                }
            }
        }
    }

    // The intro card.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 22
        implicitHeight: karte.implicitHeight + 48

        Rundform {
            objectName: "karte"
            anchors.fill: parent
            radius: 14
            von: "#4A3B28"
            bis: "#241D14"
        }
        ColumnLayout {
            id: karte
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: "Für schnelle Gedanken, zu denen du zurückwillst"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Heft.serif
                font.pixelSize: 24
                font.weight: Font.Medium
                color: "white"
            }
            Text {
                Layout.fillWidth: true
                Layout.maximumWidth: 600
                text: "Wirf eine To-do-Liste hin, poliere eine Nachricht vor dem Abschicken, lade einen Gedanken ab. Der Notizzettel ist dein sicherer Ort zum Sammeln und Ausprobieren."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(12.5 * 1.2) + 3
                font.pixelSize: Math.round(12.5)
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            HeftSekundaer {
                objectName: "neuBeginnen"
                Layout.topMargin: 4
                text: "Neue Notiz beginnen"
                onClicked: seite.neu()
            }
        }
    }

    // "Zuletzt" and the list.
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 30
        Text {
            text: "Zuletzt"
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Item {
            Layout.fillWidth: true
        }
        Symbol {
            objectName: "plus"
            name: "plus"
            size: 12
            color: Heft.tinte2
            TapHandler { onTapped: seite.neu() }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.preferredHeight: 1
        color: Heft.linie
    }
    Text {
        objectName: "leerText"
        Layout.fillWidth: true
        Layout.topMargin: 72
        Layout.bottomMargin: 60
        visible: modell.leer
        horizontalAlignment: Text.AlignHCenter
        text: "Keine Notizen gefunden"
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Heft.tinte2
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: modell.zettel.length > 0
        spacing: 6

        Repeater {
            model: modell.zettel

            Rectangle {
                id: zeile
                required property var modelData
                objectName: "zettel_" + modelData.id
                Layout.fillWidth: true
                implicitHeight: zeilenReihe.implicitHeight + 20
                radius: 10
                color: "white"
                border.width: 1
                border.color: Heft.linie

                TapHandler { onTapped: seite.offen = zeile.modelData.id }

                RowLayout {
                    id: zeilenReihe
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    spacing: 12

                    Symbol {
                        name: "note.text"
                        size: 12
                        color: Heft.tinte2
                    }
                    Text {
                        objectName: "titel"
                        // What a screen reader reads.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Layout.fillWidth: true
                        text: zeile.modelData.titel
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        // Without a title, the first line stands in as a placeholder does.
                        color: zeile.modelData.ohneTitel ? Heft.tinte2 : Heft.tinte
                    }
                    Text {
                        objectName: "datum"
                        // What a screen reader reads.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: zeile.modelData.datum
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Heft.tinte3
                    }
                    Symbol {
                        objectName: "loeschen"
                        name: "trash"
                        size: 11
                        color: Heft.tinte3
                        // Takes its own clicks: the row beneath opens the note.
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -4
                            onClicked: modell.loeschen(zeile.modelData.id)
                        }
                    }
                }
            }
        }
    }

    // The editor sheet of the chosen note; it saves when it leaves the screen.
    Loader {
        objectName: "blattLader"
        active: seite.offen !== ""
        sourceComponent: NotizBlatt {
            id: blatt
            readonly property var zettelModell: modell.blatt(seite.offen)
            onClosed: {
                modell.blattFreigeben(zettelModell)
                seite.offen = ""
            }
            Component.onCompleted: open()

            ZettelFenster {
                objectName: "blattAnsicht"
                modell: blatt.zettelModell
                onSchliessen: blatt.close()
            }
        }
    }
}

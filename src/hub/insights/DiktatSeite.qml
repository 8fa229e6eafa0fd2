import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Insights

// The history: three figures over the whole history, then every dictation by day, newest first.
// A click on a row opens its sheet; hovering a row offers the copy button. The page scrolls as one
// list, so only the rows in view are built: a full history shows at once.
ListView {
    id: seite
    objectName: "diktatSeite"

    required property AppState app
    required property var store
    required property var oeffneUebung
    /// The id of the entry whose sheet is open; empty while none is.
    property string gewaehlt
    /// The page's title, as the hub's placeholder pages carry theirs.
    readonly property string titel: "Diktat"
    /// The page's column: 42 on the left and the right, at most 900 wide with them.
    readonly property real rand: 42
    readonly property real spaltenBreite: Math.max(0, Math.min(900, width) - 2 * rand)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The page has no current row. A list keeps its current row's delegate when it scrolls out of
    // view, and with it the day header it had: a dictation coming in above it while the page is
    // scrolled down makes that row the second of its day, and scrolled back, it showed its header
    // a second time.
    currentIndex: -1
    T.ScrollBar.vertical: HeftRollbalken {}

    Rectangle {
        parent: seite
        z: -1
        anchors.fill: parent
        color: Heft.grund
    }

    DiktatModell {
        id: modell
        store: seite.store
    }
    model: modell

    header: ColumnLayout {
        x: seite.rand
        width: seite.spaltenBreite
        spacing: 0

        SeitenKopf {
            Layout.fillWidth: true

            HeftTitel {
                text: "Diktat"
            }
            Item {
                Layout.fillWidth: true
            }
            HeftSekundaer {
                objectName: "rundgang"
                text: "Rundgang starten"
                symbol: "play.circle"
                onClicked: seite.oeffneUebung()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 22
            spacing: 14

            // Three tiles made once; a new dictation changes their texts, not the tiles.
            Repeater {
                model: 3

                HeftKarte {
                    required property int index
                    readonly property var modelData: modell.kacheln[index]
                    objectName: "kachel_" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    padding: 18

                    ColumnLayout {
                        spacing: 0
                        width: parent.width

                        Text {
                            objectName: "wert"
                            text: modelData.wert
                            textFormat: Text.PlainText
                            font.pixelSize: 30
                            font.bold: true
                            color: Heft.tinte
                        }
                        Text {
                            Layout.topMargin: 6
                            text: modelData.titel
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(9.5)
                            font.bold: true
                            font.letterSpacing: 1.3
                            color: Heft.tinte3
                        }
                        Text {
                            objectName: "unter"
                            Layout.topMargin: 2
                            text: modelData.unter
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: Heft.tinte2
                        }
                    }
                }
            }
        }

        Text {
            Layout.topMargin: 34
            text: "LETZTE DIKTATE"
            textFormat: Text.PlainText
            font.pixelSize: Math.round(10.5)
            font.bold: true
            font.letterSpacing: 1.6
            color: Heft.tinte3
        }

        // The empty state, with the dictation key's label in bold, centred over the full width.
        Item {
            objectName: "leer"
            visible: modell.leer
            Layout.fillWidth: true
            Layout.topMargin: 56
            Layout.bottomMargin: 56
            implicitHeight: leerSpalte.implicitHeight

            Column {
                id: leerSpalte
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "waveform.badge.mic"
                    size: 26
                    color: Heft.flieder
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Text {
                        text: "Halte "
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(12.5)
                        color: Heft.tinte2
                    }
                    Text {
                        objectName: "taste"
                        text: seite.app.config.dictationLabel
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(12.5)
                        font.bold: true
                        color: Heft.tinte2
                    }
                    Text {
                        text: " und sprich — der Text landet, wo dein Cursor steht."
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(12.5)
                        color: Heft.tinte2
                    }
                }
            }
        }
        // Below the label the rows begin 4 further down; the day's header adds its own space.
        Item {
            visible: !modell.leer
            Layout.preferredHeight: 4
        }
    }

    section.property: "tag"
    // The day is the list's context property `section`, which the list sets on every header it
    // makes and on every header it takes up again after a scroll or a reset. A required property
    // would be set only when the header is made: the list finds the page's own `section` group
    // and sets the context property instead, so a header taken up again kept the day it showed.
    section.delegate: Text {
        objectName: "tag_" + section
        // What a screen reader reads.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: seite.rand
        width: seite.spaltenBreite
        topPadding: 18
        bottomPadding: 4
        text: section
        textFormat: Text.PlainText
        font.pixelSize: Math.round(10.5)
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        color: Heft.tinte3
    }

    delegate: DiktatZeile {
        x: seite.rand
        width: seite.spaltenBreite
        onGeoeffnet: seite.gewaehlt = eintrag.id
        onKopieren: modell.kopieren(eintrag.id)
    }

    footer: Item {
        height: seite.rand
    }

    // The sheet of the chosen entry; its close steps run when it closes or goes with the page.
    Loader {
        objectName: "blattLader"
        active: seite.gewaehlt !== ""
        sourceComponent: TranscriptDetailView {
            app: seite.app
            eintrag: seite.gewaehlt
            onClosed: seite.gewaehlt = ""
            Component.onCompleted: open()
        }
    }
}

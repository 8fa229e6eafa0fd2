import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// The dictionary page: the entries in stored order, each row editing or deleting its entry, a
// selection for the bulk delete, the intro card with the first entries, the sheet for a new or an
// edited entry. Built anew on every visit: tab 0, nothing chosen, no sheet.
HeftSeite {
    id: seite
    objectName: "woerterbuchSeite"
    required property var store
    property int tab: 0
    maxBreite: 900
    spacing: 0

    WoerterbuchModell {
        id: modell
        store: seite.store
    }

    Component {
        id: blattBauplan
        WortBlatt {
            onClosed: destroy()
        }
    }
    /// Opens the sheet for an entry (a row's map), or for a new one with null.
    function oeffneBlatt(eintrag) {
        blattBauplan.createObject(seite, { modell: modell, eintrag: eintrag }).open()
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Wörterbuch"
        }
        Item {
            Layout.fillWidth: true
        }
        HeftPrimaer {
            objectName: "neu"
            text: "Neuer Eintrag"
            symbol: "plus"
            onClicked: seite.oeffneBlatt(null)
        }
    }

    RowLayout {
        Layout.topMargin: 18
        spacing: 12

        HeftTabs {
            objectName: "tabs"
            titel: ["Alle", "Persönlich", "Mit dem Team geteilt"]
            auswahl: seite.tab
            onAuswahlChanged: seite.tab = auswahl
        }
        LoeschKnopf {
            objectName: "auswahlLoeschen"
            visible: modell.auswahl.length > 0
            text: modell.beschriftung
            onClicked: modell.loescheAuswahl()
        }
    }

    TeamKarte {
        objectName: "teamKarte"
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: seite.tab === 2
        satzNormal: "Die Wörter, die "
        satzKursiv: "dein Team"
        satzRest: " nicht wiederholen sollte."
        text: "Teile Fachbegriffe, Kundennamen und Eigenheiten mit deinem Team, damit alle dieselbe Schreibweise treffen."
        chip: "Team einladen"
    }

    ColumnLayout {
        objectName: "inhalt"
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: seite.tab !== 2
        spacing: 0

        HeftHero {
            id: hero
            objectName: "hero"
            Layout.fillWidth: true
            merkmal: "woerterbuch"
            satzNormal: "Velmora schreibt, wie "
            satzKursiv: "du"
            satzRest: " schreibst."
            text: "Velmora lernt deine besonderen Wörter und Namen — automatisch oder von Hand. Trag Fachbegriffe, Firmenjargon oder Kundennamen ein; jede Ersetzung greift fest, nicht nur als Bitte an das Modell."

            HeroChip {
                objectName: "neuesWort"
                text: "Neues Wort"
                hell: true
                TapHandler {
                    onTapped: seite.oeffneBlatt(null)
                }
            }
            Repeater {
                model: modell.chips
                delegate: HeroChip {
                    required property string modelData
                    objectName: "chip"
                    text: modelData
                }
            }
        }

        Text {
            objectName: "leer"
            Layout.fillWidth: true
            Layout.topMargin: 44
            Layout.bottomMargin: 44
            visible: modell.anzahl === 0
            horizontalAlignment: Text.AlignHCenter
            text: "Noch keine Einträge — mit „Neuer Eintrag” beginnst du."
            font.pixelSize: Math.round(12.5)
            color: Heft.tinte2
        }

        Rectangle {
            objectName: "liste"
            Layout.fillWidth: true
            Layout.topMargin: hero.zu ? 0 : 20
            visible: modell.anzahl > 0
            implicitHeight: zeilen.implicitHeight
            radius: 12
            color: "white"
            border.width: 1
            border.color: Heft.linie

            // All rows at once, in stored order; a hairline after every row but the last.
            Column {
                id: zeilen
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 1

                Repeater {
                    id: wiederholer
                    model: modell.eintraege
                    delegate: WortZeile {
                        required property var modelData
                        required property int index
                        objectName: "zeile" + index
                        width: zeilen.width
                        eintrag: modelData
                        gewaehlt: modell.auswahl.indexOf(modelData.id) >= 0
                        trenner: index < wiederholer.count - 1
                        onBearbeiten: seite.oeffneBlatt(modelData)
                        onLoeschen: modell.loeschen(modelData.id)
                        onWaehlen: modell.waehlen(modelData.id)
                    }
                }
            }
        }
    }
}

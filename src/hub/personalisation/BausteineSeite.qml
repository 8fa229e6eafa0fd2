import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// The snippets page: the snippets in stored order, each row with its check box, its trigger, its
// content on one line and the buttons edit and delete; the bulk delete, the intro card, the sheet
// for a new or an edited snippet. Built anew on every visit: tab 0, nothing chosen, no sheet.
HeftSeite {
    id: seite
    objectName: "bausteineSeite"
    required property var store
    property int tab: 0
    maxBreite: 900
    spacing: 0

    BausteineModell {
        id: modell
        store: seite.store
    }

    Component {
        id: blattBauplan
        BausteinBlatt {
            onClosed: destroy()
        }
    }
    /// Opens the sheet for a snippet (a row's map), or for a new one with null.
    function oeffneBlatt(baustein) {
        blattBauplan.createObject(seite, { modell: modell, baustein: baustein }).open()
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Bausteine"
        }
        Item {
            Layout.fillWidth: true
        }
        HeftPrimaer {
            objectName: "neu"
            text: "Neuer Baustein"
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

    HeftHero {
        id: hero
        objectName: "hero"
        Layout.fillWidth: true
        Layout.topMargin: hero.zu ? 0 : 20
        merkmal: "bausteine"
        satzNormal: "Was "
        satzKursiv: "du"
        satzRest: " nie wieder tippen solltest."
        text: "Sichere Text, den du oft brauchst — eine E-Mail, eine Vorstellung, einen Prompt — und sag dann nur noch ein Wort, um ihn sofort einzusetzen."

        HeroChip {
            text: "„meine E-Mail”"
            hell: true
        }
        Symbol {
            name: "arrow.right"
            size: 10
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        HeroChip {
            text: "lena.berger@…"
        }
        HeroChip {
            text: "„Intro-Mail”"
            hell: true
        }
        Symbol {
            name: "arrow.right"
            size: 10
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        HeroChip {
            text: "Hey, lass uns bald sprechen …"
        }
    }

    Text {
        objectName: "hinweis"
        Layout.fillWidth: true
        Layout.topMargin: 44
        Layout.bottomMargin: 44
        visible: seite.tab === 2 || modell.anzahl === 0
        horizontalAlignment: Text.AlignHCenter
        text: seite.tab === 2 ? "Geteilte Bausteine kommen mit den Team-Funktionen."
                              : "Noch keine Bausteine — mit „Neuer Baustein” beginnst du."
        font.pixelSize: Math.round(12.5)
        color: Heft.tinte2
    }

    Column {
        objectName: "liste"
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: seite.tab !== 2 && modell.anzahl > 0
        spacing: 8

        Repeater {
            model: modell.bausteine
            delegate: Rectangle {
                id: zeile
                required property var modelData
                required property int index
                readonly property bool gewaehlt: modell.auswahl.indexOf(modelData.id) >= 0
                objectName: "zeile" + index
                width: parent.width
                implicitHeight: reihe.implicitHeight + 24
                radius: 10
                color: "white"
                border.width: 1
                border.color: Heft.linie

                RowLayout {
                    id: reihe
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8

                    SymbolKnopf {
                        objectName: "waehlen"
                        symbol: zeile.gewaehlt ? "checkmark.square.fill" : "square"
                        groesse: 13
                        farbe: zeile.gewaehlt ? Heft.tinte : Heft.tinte3
                        onClicked: modell.waehlen(zeile.modelData.id)
                    }
                    Text {
                        objectName: "zeilenAusloeser"
                        text: zeile.modelData.trigger
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: Heft.tinte
                    }
                    Symbol {
                        name: "arrow.right"
                        size: 10
                        color: Heft.tinte3
                    }
                    Text {
                        objectName: "zeilenInhalt"
                        Layout.fillWidth: true
                        text: zeile.modelData.zeile
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        color: Heft.tinte2
                    }
                    SymbolKnopf {
                        objectName: "bearbeiten"
                        symbol: "pencil"
                        onClicked: seite.oeffneBlatt(zeile.modelData)
                    }
                    SymbolKnopf {
                        objectName: "loeschen"
                        symbol: "trash"
                        onClicked: modell.loeschen(zeile.modelData.id)
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// The hub's left column: the product with the plan badge, one row per page in three groups, and
// the links to the team page, the free month, the settings and the help.
Rectangle {
    id: leiste

    required property string seite
    required property string abzeichen

    signal seiteGewaehlt(string seite)
    signal einstellungenGewuenscht()
    /// A page of the service's web site: "/team", "/affiliate" or "" for its home page.
    signal webSeiteGewuenscht(string pfad)

    implicitWidth: 224
    color: Heft.leiste

    Column {
        id: spalte
        width: parent.width
        topPadding: 40
        spacing: 2

        // The head row, with 18 below it.
        Item {
            width: spalte.width
            height: kopf.height + 18
            Row {
                id: kopf
                x: 16
                spacing: 8
                NufoLogo {
                    size: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Velmora"
                    font.pixelSize: 16
                    font.bold: true
                    color: Heft.tinte
                }
                Rectangle {
                    objectName: "abzeichen"
                    anchors.verticalCenter: parent.verticalCenter
                    width: abzeichenText.implicitWidth + 14
                    height: abzeichenText.implicitHeight + 6
                    radius: height / 2
                    color: Heft.fliederHell
                    Text {
                        id: abzeichenText
                        anchors.centerIn: parent
                        text: leiste.abzeichen
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: Heft.flieder
                    }
                }
            }
        }

        Repeater {
            model: HubSeiten.gruppen
            delegate: Column {
                id: gruppe
                required property var modelData
                required property int index
                width: spalte.width
                spacing: 2
                Text {
                    x: 19
                    topPadding: gruppe.index === 0 ? 0 : 14
                    text: gruppe.modelData.titel.toUpperCase()
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.bold: true
                    font.letterSpacing: 1.4
                    color: Heft.tinte3
                    bottomPadding: 4
                }
                Repeater {
                    model: gruppe.modelData.seiten
                    delegate: LeistenPunkt {
                        required property string modelData
                        objectName: "punkt_" + modelData
                        width: spalte.width
                        seite: modelData
                        aktiv: modelData === leiste.seite
                        onGewaehlt: leiste.seiteGewaehlt(modelData)
                    }
                }
            }
        }
    }

    Column {
        id: unten
        width: parent.width
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        spacing: 2
        Repeater {
            model: [
                { symbol: "person.2", titel: "Team einladen", name: "team" },
                { symbol: "gift", titel: "Gratis-Monat holen", name: "gratis" },
                { symbol: "gearshape", titel: "Einstellungen", name: "einstellungen" },
                { symbol: "questionmark.circle", titel: "Hilfe", name: "hilfe" },
            ]
            delegate: T.AbstractButton {
                id: link
                required property var modelData
                objectName: "link_" + modelData.name
                text: modelData.titel
                width: unten.width
                height: linkZeile.implicitHeight + 14

                background: Item {
                    Fokusring {
                        an: link.visualFocus
                        rundung: 10
                        abstand: 0
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        farbe: Heft.flieder
                    }
                }
                Row {
                    id: linkZeile
                    x: 19
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Symbol {
                        width: 18
                        name: link.modelData.symbol
                        size: 12.5
                        color: Heft.tinte2
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: link.modelData.titel
                        font.pixelSize: 13
                        color: Heft.tinte2
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: {
                    switch (link.modelData.name) {
                    case "team": leiste.webSeiteGewuenscht("/team"); break
                    case "gratis": leiste.webSeiteGewuenscht("/affiliate"); break
                    case "hilfe": leiste.webSeiteGewuenscht(""); break
                    default: leiste.einstellungenGewuenscht()
                    }
                }
            }
        }
    }
}

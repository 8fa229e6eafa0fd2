import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Tarife": the current plan with this month's usage, monthly or yearly prices, and the three plan
// columns with the current one marked. Buying and changing a plan happen on the web page "/upgrade".
Column {
    id: seite
    /// Yearly prices are shown; each visit starts with them.
    property bool jaehrlich: true

    width: parent ? parent.width : 600
    topPadding: 8
    spacing: 16

    KontoLader {
        id: laden
    }
    Component.onCompleted: laden.hole()

    component Marke: Rectangle {
        property alias text: markenText.text
        property color farbe
        property real links: 6
        property real oben: 2
        width: markenText.implicitWidth + 2 * links
        height: markenText.implicitHeight + 2 * oben
        radius: height / 2
        Text {
            id: markenText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: parent.farbe
        }
    }

    component Segment: Rectangle {
        id: segment
        property string titel
        property bool aktiv
        signal gewaehlt()
        width: segmentText.implicitWidth + 36
        height: segmentText.implicitHeight + 14
        radius: height / 2
        color: aktiv ? "white" : "transparent"
        Text {
            id: segmentText
            anchors.centerIn: parent
            text: segment.titel
            textFormat: Text.PlainText
            font.pixelSize: Math.round(12.5)
            font.weight: Font.Medium
            color: segment.aktiv ? Heft.tinte : Heft.tinte2
        }
        MouseArea {
            anchors.fill: parent
            onClicked: segment.gewaehlt()
        }
    }

    component Spalte: Rectangle {
        id: spalte
        property string name
        property string preis
        property string ueber
        property string marke
        property var merkmale: []
        property string knopf
        property bool aktuell
        /// The height its content and button need.
        readonly property real bedarf: inhalt.implicitHeight + 32 + (spaltenKnopf.visible ? spaltenKnopf.height + 16 : 0)
        radius: 14
        color: "white"
        border.color: aktuell ? Qt.rgba(Heft.gruen.r, Heft.gruen.g, Heft.gruen.b, 0.5) : Heft.linie
        border.width: aktuell ? 1.5 : 1
        Column {
            id: inhalt
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Item {
                width: parent.width
                height: 28
                Text {
                    width: parent.width
                    text: spalte.ueber
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: Heft.tinte2
                }
            }
            Row {
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: spalte.name
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    font.bold: true
                    color: Heft.tinte
                }
                Marke {
                    objectName: "aktuell"
                    visible: spalte.aktuell
                    anchors.verticalCenter: parent.verticalCenter
                    text: "aktuell"
                    farbe: Heft.gruen
                    color: Qt.rgba(Heft.gruen.r, Heft.gruen.g, Heft.gruen.b, 0.15)
                }
                Marke {
                    visible: !spalte.aktuell && spalte.marke !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: spalte.marke
                    farbe: Heft.flieder
                    color: Heft.fliederHell
                }
            }
            Text {
                objectName: "preis"
                text: spalte.preis
                textFormat: Text.PlainText
                font.pixelSize: Math.round(12.5)
                font.weight: Font.Medium
                color: Heft.tinte
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Heft.linie
            }
            Repeater {
                model: spalte.merkmale
                delegate: Row {
                    required property string modelData
                    spacing: 6
                    Symbol {
                        y: 2
                        name: "checkmark"
                        size: 9
                        bold: true
                        color: Heft.gruen
                    }
                    Text {
                        width: inhalt.width - 20
                        text: parent.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Math.round(11.5)
                        color: Heft.tinte2
                    }
                }
            }
        }
        HeftPrimaer {
            id: spaltenKnopf
            objectName: "spaltenKnopf"
            visible: spalte.knopf !== "" && !spalte.aktuell
            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: spalte.knopf
            onClicked: laden.oeffne("/upgrade")
        }
    }

    // The current plan and this month's usage.
    Rectangle {
        objectName: "standKarte"
        width: seite.width
        height: karte.implicitHeight + 32
        radius: 12
        color: Qt.rgba(Heft.fliederHell.r, Heft.fliederHell.g, Heft.fliederHell.b, 0.5)
        Column {
            id: karte
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Text {
                objectName: "standText"
                visible: !laden.angemeldet || !laden.hatStand
                width: parent.width
                text: !laden.angemeldet
                      ? "Nicht angemeldet — melde dich unter „Konto“ an, dann steht hier dein Tarif."
                      : laden.laeuft ? "prüft dein Konto …" : "Tarif wird geladen …"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(12.5)
                font.weight: laden.angemeldet ? Font.Normal : Font.Medium
                color: laden.angemeldet ? Heft.tinte2 : Heft.tinte
            }
            Item {
                visible: laden.angemeldet && laden.hatStand
                width: parent.width
                height: visible ? Math.max(tarifZeile.implicitHeight, abrechnung.implicitHeight) : 0
                Row {
                    id: tarifZeile
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Text {
                        objectName: "deinTarif"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Dein Tarif: " + laden.tarifName
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Heft.tinte
                    }
                    Marke {
                        objectName: "limitErreicht"
                        visible: !laden.erlaubt
                        anchors.verticalCenter: parent.verticalCenter
                        links: 7
                        oben: 3
                        text: "Limit erreicht"
                        farbe: Heft.rot
                        color: Qt.rgba(Heft.rot.r, Heft.rot.g, Heft.rot.b, 0.15)
                    }
                }
                HeftSekundaer {
                    id: abrechnung
                    objectName: "abrechnung"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Abrechnung öffnen …"
                    onClicked: laden.oeffne("/upgrade")
                }
            }
            Rectangle {
                objectName: "nutzungsBalken"
                visible: laden.angemeldet && laden.hatStand && laden.zeigtNutzung
                width: parent.width
                height: 5
                radius: 2.5
                color: Heft.linie
                Rectangle {
                    objectName: "nutzungsFuellung"
                    width: parent.width * laden.anteil
                    height: parent.height
                    radius: 2.5
                    color: laden.kritisch ? Heft.rot : Heft.gruen
                }
            }
            Text {
                objectName: "nutzungsZeile"
                visible: laden.angemeldet && laden.hatStand
                text: laden.zeigtNutzung ? laden.nutzungsZeile : "Unbegrenzte Diktate"
                textFormat: Text.PlainText
                font.pixelSize: Math.round(11.5)
                color: Heft.tinte2
            }
        }
    }

    // Monthly or yearly prices.
    Item {
        width: seite.width
        height: schalter.height
        Rectangle {
            id: schalter
            anchors.horizontalCenter: parent.horizontalCenter
            width: segmente.width + 6
            height: segmente.height + 6
            radius: height / 2
            color: Heft.feld
            Row {
                id: segmente
                x: 3
                y: 3
                Segment {
                    objectName: "monatlich"
                    titel: "Monatlich"
                    aktiv: !seite.jaehrlich
                    onGewaehlt: seite.jaehrlich = false
                }
                Segment {
                    objectName: "jaehrlich"
                    titel: "Jährlich"
                    aktiv: seite.jaehrlich
                    onGewaehlt: seite.jaehrlich = true
                }
            }
        }
    }

    Row {
        id: spalten
        width: seite.width
        spacing: 12
        readonly property real breite: (width - 2 * spacing) / 3
        // Equal columns, at least 320 high.
        readonly property real hoehe: Math.max(320, frei.bedarf, pro.bedarf, team.bedarf)
        Spalte {
            id: frei
            objectName: "spalte_frei"
            width: spalten.breite
            height: spalten.hoehe
            name: "Frei"
            preis: "0 €/Mon."
            ueber: "Für Einzelne"
            merkmale: ["Diktat in vielen Sprachen, in jeder App", "Wörterbuch: lernt Namen und Jargon",
                "Bausteine, Umformer und Stil", "Mitschreiber für Meetings", "Verlauf mit Ton, alles auf deinem Rechner"]
            aktuell: laden.aktuelleSpalte === 0
        }
        Spalte {
            id: pro
            objectName: "spalte_pro"
            width: spalten.breite
            height: spalten.hoehe
            name: "Pro"
            preis: seite.jaehrlich ? "12 € je Nutzer/Mon." : "15 € je Nutzer/Mon."
            ueber: "Für Einzelne und Teams"
            marke: "−20 %"
            merkmale: ["Alles aus Frei, dazu:", "Unbegrenzte Diktate", "Stärkere Modelle, früher Zugang",
                "Vorrangiger Support"]
            knopf: "Auf Pro upgraden"
            aktuell: laden.aktuelleSpalte === 1
        }
        Spalte {
            id: team
            objectName: "spalte_team"
            width: spalten.breite
            height: spalten.hoehe
            name: "Team"
            preis: seite.jaehrlich ? "24 € je Nutzer/Mon." : "30 € je Nutzer/Mon."
            ueber: "Für Teams"
            marke: "−20 %"
            merkmale: ["Alles aus Pro, dazu:", "Geteiltes Wörterbuch und Bausteine", "Zentrale Abrechnung und Plätze",
                "Verwaltungs-Rollen"]
            knopf: "Team gründen"
            aktuell: laden.aktuelleSpalte === 2
        }
    }

    Text {
        objectName: "tarifFehler"
        visible: laden.fehler !== ""
        width: seite.width
        text: laden.fehler
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(11.5)
        color: Heft.rot
    }
}

import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// "Team": the account's teams with role and plan, or the invitation to found one, or the hint to
// sign in first. Team management happens on the service's web page "/team".
Column {
    id: seite

    width: parent ? parent.width : 600

    KontoLader {
        id: laden
    }
    Component.onCompleted: laden.hole()

    Item {
        objectName: "anmeldeHinweis"
        visible: !laden.angemeldet
        width: seite.width
        height: visible ? hinweisSpalte.implicitHeight + 48 + 16 : 0
        Rectangle {
            y: 16
            width: parent.width
            height: hinweisSpalte.implicitHeight + 48
            radius: 14
            color: Heft.feld
            Column {
                id: hinweisSpalte
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Für Teams brauchst du ein Velmora-Konto"
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Heft.tinte
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Melde dich unter „Konto“ an — danach siehst du hier deine Teams."
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(12.5)
                    color: Heft.tinte2
                }
            }
        }
    }

    Column {
        objectName: "teamListe"
        visible: laden.angemeldet && laden.teams.length > 0
        width: seite.width
        height: visible ? implicitHeight : 0
        EinstellungsGruppe {
            titel: "Deine Teams"
            Repeater {
                model: laden.teams
                delegate: Column {
                    id: team
                    required property var modelData
                    required property int index
                    width: parent ? parent.width : 0
                    ETrenner {
                        visible: team.index > 0
                    }
                    EZeile {
                        objectName: "team_" + team.index
                        titel: team.modelData.name
                        sub: team.modelData.hinweis
                        HeftSekundaer {
                            text: "Verwalten …"
                            onClicked: laden.oeffne("/team")
                        }
                    }
                }
            }
        }
        Text {
            width: seite.width
            topPadding: 10
            text: "Mitglieder einladen und Plätze buchen läuft über die Webseite — dort ist deine Sitzung angemeldet und die Zahlung abgesichert."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(11.5)
            color: Heft.tinte2
        }
    }

    Item {
        objectName: "einladung"
        visible: laden.angemeldet && laden.teams.length === 0
        width: seite.width
        height: visible ? einladungsKarte.height + 16 : 0
        Rectangle {
            id: einladungsKarte
            y: 16
            width: parent.width
            height: einladungsSpalte.implicitHeight + 52
            radius: 14
            color: Qt.rgba(Heft.fliederHell.r, Heft.fliederHell.g, Heft.fliederHell.b, 0.4)
            Column {
                id: einladungsSpalte
                x: 26
                y: 26
                width: parent.width - 52
                spacing: 14
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Lade dein Team zu Velmora ein"
                    textFormat: Text.PlainText
                    font.pixelSize: 19
                    font.weight: Font.DemiBold
                    color: Heft.tinte
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Ein Team teilt Wörterbuch und Bausteine — alle treffen dieselbe Schreibweise. Gründen und Plätze buchen läuft über die Webseite."
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Heft.tinte2
                }
                HeftPrimaer {
                    objectName: "teamGruenden"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Team gründen …"
                    onClicked: laden.oeffne("/team")
                }
                Text {
                    objectName: "prueft"
                    visible: laden.laeuft
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "prüft dein Konto …"
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Heft.tinte3
                }
            }
        }
    }

    Text {
        objectName: "teamFehler"
        visible: laden.fehler !== ""
        width: seite.width
        topPadding: 10
        text: laden.fehler
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(11.5)
        color: Heft.rot
    }
}

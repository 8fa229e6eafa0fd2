import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// The settings window's content: the sidebar of eleven pages in two groups with the version at
// its foot, a hairline, and the selected page under its title. Each visit builds the page anew.
Rectangle {
    id: fenster

    required property AppState app
    /// The page shown, by its raw value.
    property string seite: EinstellungsSeiten.erste

    implicitWidth: 900
    implicitHeight: 640
    color: Heft.grund

    Row {
        anchors.fill: parent

        Rectangle {
            id: leiste
            objectName: "leiste"
            width: 220
            height: parent.height
            color: Heft.leiste

            Column {
                width: parent.width
                topPadding: 34
                spacing: 2

                Repeater {
                    model: EinstellungsSeiten.gruppen
                    delegate: Column {
                        id: gruppe
                        required property var modelData
                        required property int index
                        width: leiste.width
                        spacing: 2
                        Item {
                            visible: gruppe.index > 0
                            width: leiste.width
                            height: 21
                            Rectangle {
                                x: 14
                                y: 10
                                width: parent.width - 28
                                height: 1
                                color: Heft.linie
                            }
                        }
                        Text {
                            x: 18
                            text: gruppe.modelData.titel
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.bold: true
                            font.letterSpacing: 1.4
                            color: Heft.tinte3
                            bottomPadding: 6
                        }
                        Repeater {
                            model: gruppe.modelData.seiten
                            delegate: Item {
                                id: punkt
                                required property string modelData
                                readonly property bool aktiv: modelData === fenster.seite
                                objectName: "punkt_" + modelData
                                width: leiste.width
                                height: zeile.implicitHeight + 14
                                Rectangle {
                                    x: 8
                                    width: parent.width - 16
                                    height: parent.height
                                    radius: 9
                                    color: punkt.aktiv ? "white" : "transparent"
                                }
                                Row {
                                    id: zeile
                                    x: 8 + 11
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10
                                    Symbol {
                                        width: 18
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: EinstellungsSeiten.icon(punkt.modelData)
                                        size: 12.5
                                        color: punkt.aktiv ? Heft.tinte : Heft.tinte2
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: EinstellungsSeiten.label(punkt.modelData)
                                        textFormat: Text.PlainText
                                        font.pixelSize: 13
                                        font.weight: punkt.aktiv ? Font.DemiBold : Font.Normal
                                        color: punkt.aktiv ? Heft.tinte : Heft.tinte2
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: fenster.seite = punkt.modelData
                                }
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "fuss"
                x: 18
                width: parent.width - 36
                height: fussText.implicitHeight
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                Text {
                    id: fussText
                    objectName: "version"
                    text: "Velmora v" + EinstellungsSeiten.version
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Heft.tinte3
                }
                Symbol {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.icloud"
                    size: 12
                    color: Heft.tinte3
                }
            }
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Heft.linie
        }
        Item {
            id: bereich
            objectName: "seitenbereich"
            width: parent.width - leiste.width - 1
            height: parent.height
            clip: true

            Flickable {
                id: rollen
                objectName: "rollen"
                anchors.fill: parent
                visible: EinstellungsSeiten.ansichtVorhanden(fenster.seite)
                contentWidth: width
                contentHeight: spalte.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                Column {
                    id: spalte
                    x: 38
                    width: Math.max(0, Math.min(760, rollen.width) - 76)
                    topPadding: 36
                    bottomPadding: 40
                    spacing: 18
                    Text {
                        objectName: "seitentitel"
                        text: EinstellungsSeiten.label(fenster.seite)
                        textFormat: Text.PlainText
                        font.family: Heft.serif
                        font.pixelSize: 26
                        font.weight: Font.Medium
                        color: Heft.tinte
                    }
                    Loader {
                        id: lader
                        objectName: "seitenlader"
                        width: spalte.width
                    }
                }

                T.ScrollBar.vertical: T.ScrollBar {
                    id: balken
                    implicitWidth: 10
                    padding: 2
                    policy: T.ScrollBar.AlwaysOn
                    visible: size < 1
                    contentItem: Rectangle {
                        implicitWidth: 6
                        radius: width / 2
                        color: Heft.tinte3
                        opacity: balken.active ? 1 : 0.5
                    }
                }
            }

            Loader {
                id: folgt
                objectName: "folgt"
                anchors.fill: parent
                active: !rollen.visible
                sourceComponent: SeiteFolgt {
                    titel: EinstellungsSeiten.label(fenster.seite)
                }
            }
        }
    }

    onSeiteChanged: zeigen()
    Component.onCompleted: zeigen()

    /// Builds the selected page anew with what it asks for.
    function zeigen() {
        rollen.contentY = 0
        if (!EinstellungsSeiten.ansichtVorhanden(seite)) {
            lader.source = ""
            return
        }
        const argumente = {}
        for (const name of EinstellungsSeiten.argumente(seite))
            argumente[name] = fenster[name]
        lader.setSource("", {})
        lader.setSource(EinstellungsSeiten.ansicht(seite), argumente)
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// The two round buttons at the top right of the hub's page area: the bell with the notification
// list and its badge of unseen entries, and the avatar with the account menu. Both lists take the
// keyboard when they open, so Escape closes them.
Row {
    id: knoepfe

    required property var store
    signal einstellungenGewuenscht()

    spacing: 10

    HubKopf {
        id: kopf
        store: knoepfe.store
        // Signed out, the menu closes; while a token is left it stays, with what went wrong.
        onAbgemeldet: if (!kopf.angemeldet) kontoMenue.close()
    }

    HoverSkalierung {
        anchors.verticalCenter: parent.verticalCenter
        T.AbstractButton {
            id: glocke
            objectName: "glocke"
            text: "Mitteilungen"
            implicitWidth: 32
            implicitHeight: 32
            onClicked: {
                kopf.auffrischen()
                glockenMenue.open()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "white"
                border.color: Heft.linie
                border.width: 1

                Fokusring {
                    an: glocke.visualFocus
                    rundung: parent.radius
                    farbe: Heft.flieder
                }
            }
            Symbol {
                anchors.centerIn: parent
                name: "bell"
                size: 13
                color: Heft.tinte
            }
            Rectangle {
                objectName: "glockenZahl"
                visible: kopf.ungesehen > 0
                width: 14
                height: 14
                radius: 7
                color: Heft.rot
                x: parent.width - width + 3
                y: -3
                Text {
                    anchors.centerIn: parent
                    text: kopf.ungesehen
                    font.pixelSize: 9
                    font.bold: true
                    color: "white"
                }
            }
            Popup {
                id: glockenMenue
                objectName: "glockenMenue"
                y: parent.height + 6
                x: parent.width - width
                width: 300
                padding: 0
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                // Everything on screen counts as seen.
                onOpened: kopf.gesehenMerken()
                background: Rectangle {
                    color: Heft.grund
                    radius: 10
                    border.color: Heft.linie
                }
                contentItem: Column {
                    objectName: "mitteilungen"
                    Text {
                        objectName: "mitteilungenTitel"
                        text: "Mitteilungen"
                        // What a screen reader reads.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Heft.tinte
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 10
                        bottomPadding: 10
                    }
                    Rectangle {
                        width: 300
                        height: 1
                        color: Heft.linie
                    }
                    Repeater {
                        model: kopf.meldungen
                        delegate: Row {
                            id: zeile
                            required property var modelData
                            objectName: "meldung"
                            leftPadding: 14
                            rightPadding: 14
                            topPadding: 8
                            bottomPadding: 8
                            spacing: 9
                            Rectangle {
                                width: 22
                                height: 22
                                radius: 11
                                color: Qt.rgba(Heft.flieder.r, Heft.flieder.g, Heft.flieder.b, 0.12)
                                Symbol {
                                    anchors.centerIn: parent
                                    name: zeile.modelData.symbol
                                    size: 11
                                    color: Heft.flieder
                                }
                            }
                            Text {
                                width: 300 - 14 - 14 - 22 - 9
                                text: zeile.modelData.text
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 12
                                lineHeightMode: Text.FixedHeight
                                lineHeight: 12 * 1.25 + 2
                                color: Heft.tinte
                            }
                        }
                    }
                }
            }
        }
    }

    HoverSkalierung {
        anchors.verticalCenter: parent.verticalCenter
        T.AbstractButton {
            id: avatar
            objectName: "avatar"
            text: "Konto"
            implicitWidth: 32
            implicitHeight: 32
            onClicked: {
                kopf.auffrischen()
                kontoMenue.open()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Heft.flieder

                Fokusring {
                    an: avatar.visualFocus
                    rundung: parent.radius
                    farbe: Heft.flieder
                }
            }
            Text {
                anchors.centerIn: parent
                text: kopf.initialen
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: "white"
            }
            Popup {
                id: kontoMenue
                objectName: "kontoMenue"
                y: parent.height + 6
                x: parent.width - width
                width: 240
                padding: 14
                focus: true
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                background: Rectangle {
                    color: Heft.grund
                    radius: 10
                    border.color: Heft.linie
                }
                contentItem: Column {
                    objectName: "konto"
                    spacing: 10
                    Row {
                        spacing: 10
                        Rectangle {
                            width: 36
                            height: 36
                            radius: 18
                            color: Heft.flieder
                            Text {
                                anchors.centerIn: parent
                                text: kopf.initialen
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text {
                                objectName: "kontoTitel"
                                width: 240 - 28 - 46
                                elide: Text.ElideRight
                                text: kopf.titel
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: Heft.tinte
                            }
                            Text {
                                objectName: "kontoUntertitel"
                                width: 240 - 28 - 46
                                elide: Text.ElideRight
                                text: kopf.untertitel
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: Heft.tinte3
                            }
                        }
                    }
                    Rectangle {
                        width: 240 - 28
                        height: 1
                        color: Heft.linie
                    }
                    KontoEintrag {
                        objectName: "einstellungen"
                        symbol: "gearshape"
                        text: "Einstellungen"
                        farbe: Heft.tinte
                        onGewaehlt: {
                            kontoMenue.close()
                            knoepfe.einstellungenGewuenscht()
                        }
                    }
                    KontoEintrag {
                        objectName: "abmelden"
                        visible: kopf.angemeldet
                        symbol: "rectangle.portrait.and.arrow.right"
                        text: "Abmelden"
                        farbe: Heft.rot
                        onGewaehlt: kopf.abmelden()
                    }
                    Text {
                        objectName: "abmeldeFehler"
                        visible: text !== ""
                        width: 240 - 28
                        wrapMode: Text.Wrap
                        text: kopf.abmeldeFehler
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Heft.rot
                    }
                }
            }
        }
    }

    component KontoEintrag: T.AbstractButton {
        id: eintrag
        property string symbol
        property color farbe
        signal gewaehlt()
        implicitWidth: 240 - 28
        implicitHeight: eintragZeile.implicitHeight
        onClicked: eintrag.gewaehlt()
        Fokusring {
            an: eintrag.visualFocus
            rundung: 4
            farbe: Heft.flieder
        }
        Row {
            id: eintragZeile
            spacing: 8
            Symbol {
                name: eintrag.symbol
                size: 12.5
                color: eintrag.farbe
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: eintrag.text
                font.pixelSize: 13
                color: eintrag.farbe
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}

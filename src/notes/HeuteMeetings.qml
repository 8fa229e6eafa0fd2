import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// Today's meetings on the meeting-notes page: the list (a running meeting on a white card, with
// "Mitschreiben" while nothing records), the empty day, or the panel that connects the calendar,
// or says that Evolution's calendar did not answer. It loads while it is shown and every minute.
Item {
    id: streifen
    required property var kalender
    required property var schreiber

    implicitHeight: inhalt.implicitHeight

    HeuteMeetingsModell {
        id: modell
        kalender: streifen.kalender
        schreiber: streifen.schreiber
    }
    readonly property HeuteMeetingsModell steuerung: modell

    readonly property bool aufDemSchirm: visible && Window.window !== null && Window.window.visible
    onAufDemSchirmChanged: aufDemSchirm ? modell.gezeigt() : modell.verlassen()
    Component.onCompleted: if (aufDemSchirm) modell.gezeigt()

    ColumnLayout {
        id: inhalt
        objectName: "heute_" + modell.anzeige
        width: parent.width
        spacing: 0

        // The list.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: modell.anzeige === "liste"
            spacing: 2

            Repeater {
                model: modell.anzeige === "liste" ? modell.termine : []

                Rectangle {
                    id: zeile
                    required property var modelData
                    required property int index
                    readonly property bool laeuft: modelData.lage === "laeuft"
                    readonly property bool vorbei: modelData.lage === "vorbei"
                    objectName: "termin_" + index
                    Layout.fillWidth: true
                    implicitHeight: reihe.implicitHeight + 20
                    radius: 10
                    color: laeuft ? "white" : "transparent"
                    border.width: laeuft ? 1 : 0
                    border.color: Heft.linie

                    RowLayout {
                        id: reihe
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.topMargin: 10
                        anchors.bottomMargin: 10
                        spacing: 12

                        Text {
                            objectName: "zeit"
                            Layout.preferredWidth: 44
                            text: zeile.modelData.zeit
                            textFormat: Text.PlainText
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: zeile.vorbei ? Heft.tinte3 : Heft.tinte2
                        }
                        Text {
                            objectName: "titel"
                            // As wide as it is, cut off where the button and the dot need the room.
                            Layout.preferredWidth: implicitWidth
                            Layout.maximumWidth: Math.max(0, reihe.width - 44 - 150)
                            text: zeile.modelData.titel
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: Math.round(13.5)
                            font.weight: zeile.laeuft ? Font.DemiBold : Font.Normal
                            color: zeile.vorbei ? Heft.tinte3 : Heft.tinte
                        }
                        Rectangle {
                            objectName: "punkt"
                            visible: zeile.laeuft
                            Layout.preferredWidth: 6
                            Layout.preferredHeight: 6
                            radius: 3
                            color: Heft.gruen
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 8
                        }
                        HeftPrimaer {
                            objectName: "mitschreiben"
                            visible: zeile.laeuft && !modell.nimmtAuf
                            text: "Mitschreiben"
                            onClicked: modell.mitschreiben()
                        }
                    }
                }
            }
        }

        // The empty day, the connect panel, the refused panel.
        ColumnLayout {
            objectName: "tafel"
            Layout.fillWidth: true
            // Centred in the full width: none of its items fills, which alone would cap the column
            // at its widest item's width on the left.
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            Layout.topMargin: 34
            Layout.bottomMargin: 34
            visible: modell.anzeige !== "liste"
            spacing: 12

            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: "calendar"
                size: 24
                color: Heft.tinte3
            }
            Text {
                objectName: "tafelTitel"
                Layout.alignment: Qt.AlignHCenter
                visible: modell.anzeige !== "leer"
                text: modell.anzeige === "abgelehnt" ? "Kalender nicht erreichbar" : "Keine Meetings gefunden"
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Heft.tinte
            }
            Text {
                objectName: "tafelText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 420
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 12 * 1.2 + 2
                text: modell.anzeige === "leer" ? "Heute steht keine Besprechung an"
                    : modell.anzeige === "abgelehnt"
                      ? "Velmora liest Termine aus dem Kalender des Desktops (Evolution). Ist er eingerichtet, lässt er sich beim nächsten Öffnen dieser Seite verbinden."
                      : "Mit dem Kalender verbunden zeigt Velmora die Besprechungen des Tages und meldet sich kurz vorher. Gelesen werden nur Titel und Uhrzeit."
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: modell.anzeige === "leer" ? Heft.tinte : Heft.tinte2
            }
            HeftPrimaer {
                objectName: "verbinden"
                Layout.alignment: Qt.AlignHCenter
                visible: modell.anzeige === "verbinden"
                text: "Kalender verbinden"
                onClicked: modell.verbinden()
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The contents of a take in the pill: the running take, its cancel question, the work after it, an
// error, the text waiting in the clipboard. The pill loads them once its idle bar is on the screen.
Item {
    id: inhalte
    objectName: "inhalt"
    required property SessionController session
    // Which content shows, and whether the pointer is over the pill (PillView's own).
    required property string inhaltsart
    required property bool hovering

    // The size of the content that shows.
    implicitWidth: aufnahme.visible ? aufnahme.width
                 : abbruch.visible ? abbruch.width
                 : schimmer.visible ? schimmer.width
                 : fehler.visible ? fehler.width
                 : kopiert.visible ? kopiert.width : 0
    implicitHeight: aufnahme.visible ? aufnahme.height
                  : abbruch.visible ? abbruch.height
                  : schimmer.visible ? schimmer.height
                  : fehler.visible ? fehler.height
                  : kopiert.visible ? kopiert.height : 0
    width: implicitWidth
    height: implicitHeight

    // The running take: the stop badge, the live waveform.
    Row {
        id: aufnahme
        objectName: "aufnahmeZeile"
        anchors.centerIn: parent
        visible: inhalte.inhaltsart === "aufnahme"
        height: 20
        spacing: 9

        T.AbstractButton {
            id: abzeichen
            objectName: "abzeichen"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            // Only a click on the badge while the pointer rests on the pill ends the take.
            onClicked: if (inhalte.hovering) PillAktionen.beenden(inhalte.session)
            background: Rundform {
                objectName: "abzeichenFlaeche"
                von: Theme.accent2
                bis: Theme.accent3
                radius: inhalte.hovering ? 9 : 5.5
                Behavior on radius { Feder { antwort: 0.25; daempfungsanteil: 0.85 } }
            }
            contentItem: Item {
                Symbol {
                    objectName: "abzeichenHaken"
                    anchors.centerIn: parent
                    visible: inhalte.hovering
                    name: "checkmark"
                    size: 9
                    bold: true
                    color: Qt.rgba(1, 1, 1, 0.96)
                }
                Symbol {
                    objectName: "abzeichenFunken"
                    anchors.centerIn: parent
                    visible: !inhalte.hovering && inhalte.session.state.modus === "agent"
                    name: "sparkles"
                    size: 9
                    bold: true
                    color: Qt.rgba(1, 1, 1, 0.96)
                }
                NufoMark {
                    objectName: "abzeichenMarke"
                    anchors.centerIn: parent
                    visible: !inhalte.hovering && inhalte.session.state.modus !== "agent"
                    width: 10
                    height: 9
                    color: "white"
                    barWidth: 1.5
                    lebt: false
                }
            }
        }

        WaveformView {
            objectName: "welle"
            anchors.verticalCenter: parent.verticalCenter
            width: 62
            height: 18
            pegel: inhalte.session.pegel
        }

        Text {
            objectName: "macherText"
            anchors.verticalCenter: parent.verticalCenter
            visible: PillVorgaben.macher
            text: "Diktiert mit Velmora"
            font.pixelSize: 10
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }

    // "Stop?": keep recording, or cancel the take.
    Row {
        id: abbruch
        objectName: "abbruchZeile"
        anchors.centerIn: parent
        visible: inhalte.inhaltsart === "abbruch"
        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Stop?"
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }

        T.AbstractButton {
            objectName: "weiterKnopf"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            onClicked: PillAktionen.weiterAufnehmen(inhalte.session)
            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(1, 1, 1, 0.1)
            }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 9
                    bold: true
                    color: Theme.textDim
                }
            }
        }

        T.AbstractButton {
            objectName: "stopKnopf"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: stopZeichen.implicitWidth + 14
            height: 18
            onClicked: PillAktionen.abbrechen(inhalte.session)
            background: Rectangle {
                radius: height / 2
                color: "#E5484D"
            }
            contentItem: Item {
                Row {
                    id: stopZeichen
                    anchors.centerIn: parent
                    spacing: 3
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "trash"
                        size: 9
                        bold: true
                        color: Qt.rgba(1, 1, 1, 0.96)
                    }
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "return"
                        size: 7
                        bold: true
                        color: Qt.rgba(1, 1, 1, 0.96)
                        opacity: 0.65
                    }
                }
            }
        }
    }

    // The take is being recognised and inserted.
    ShimmerDots {
        id: schimmer
        objectName: "schimmer"
        anchors.centerIn: parent
        visible: inhalte.inhaltsart === "processing"
    }

    // A failure, in the session's own words.
    Row {
        id: fehler
        objectName: "fehlerZeile"
        anchors.centerIn: parent
        visible: inhalte.inhaltsart === "error"
        spacing: 8

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "exclamationmark.triangle.fill"
            size: 11
            color: Theme.danger
        }
        Text {
            objectName: "fehlerText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 340)
            text: inhalte.session.state.meldung
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.textPrimary
        }
    }

    // The text waits on the clipboard.
    Row {
        id: kopiert
        objectName: "kopiertZeile"
        anchors.centerIn: parent
        visible: inhalte.inhaltsart === "copied"
        spacing: 9

        Verlaufssymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "doc.on.clipboard.fill"
            size: 11
            von: Theme.accent2
            bis: Theme.accent3
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Kopiert"
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            KeyCap {
                objectName: "einfuegeTaste"
                anchors.verticalCenter: parent.verticalCenter
                text: "Strg+V"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "zum Einfügen"
                font.pixelSize: 10
                color: Theme.textFaint
            }
        }
    }
}

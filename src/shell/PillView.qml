import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The content of the pill panel: what the dictation session is doing, in a dark capsule; between
// takes the idle bar instead. It draws the session's state and calls its operations, nothing more.
Item {
    id: pill
    required property SessionController session
    // Only the idle bar turns vertical; every other content stays a row.
    required property bool senkrecht
    required property LeistenAnzeige anzeige
    // The shared meeting note-taker, once there is one.
    property var schreiber: null
    // The pointer is over the pill.
    property bool hovering: false
    // Whether the contents of a take exist while the bar rests. The program's start leaves them
    // out until the bar is on the screen; a take before that makes them at once.
    property bool mitInhalten: true

    readonly property string art: session.state.art
    readonly property bool ruhend: art === "idle" || art === "agentResult"
    // Which content shows; a change of it lets the new content spring in.
    readonly property string inhaltsart: {
        if (art === "recording")
            return session.confirmingCancel ? "abbruch" : "aufnahme"
        return ruhend ? "leiste" : art
    }

    implicitWidth: ruhend ? leiste.implicitWidth : inhalt.implicitWidth + 24
    implicitHeight: ruhend ? leiste.implicitHeight : inhalt.implicitHeight + 12

    HoverHandler {
        onHoveredChanged: pill.hovering = hovered
    }

    // The content shown before, to pick the spring of a change.
    property string vorher: inhaltsart
    onInhaltsartChanged: {
        // The cancel confirmation comes and goes with a quicker spring than a change of state.
        const abbruch = inhaltsart === "abbruch" || vorher === "abbruch"
        auftrittDeckkraft.antwort = auftrittGroesse.antwort = abbruch ? 0.25 : 0.3
        auftrittDeckkraft.daempfungsanteil = auftrittGroesse.daempfungsanteil = abbruch ? 0.85 : 0.8
        vorher = inhaltsart
        auftritt.restart()
    }

    ParallelAnimation {
        id: auftritt
        Feder { id: auftrittDeckkraft; target: buehne; property: "opacity"; from: 0; to: 1 }
        Feder { id: auftrittGroesse; target: buehne; property: "scale"; from: 0.92; to: 1 }
    }

    Item {
        id: buehne
        objectName: "buehne"
        anchors.fill: parent

        Kapsel {
            objectName: "kapsel"
            anchors.fill: parent
            visible: !pill.ruhend
        }

        LeisteRuhe {
            id: leiste
            objectName: "leiste"
            anchors.centerIn: parent
            visible: pill.ruhend
            session: pill.session
            senkrecht: pill.senkrecht
            anzeige: pill.anzeige
            schreiber: pill.schreiber
        }

        Loader {
            id: inhalt
            anchors.centerIn: parent
            visible: !pill.ruhend
            active: pill.mitInhalten || !pill.ruhend
            sourceComponent: inhalte
        }

        Component {
            id: inhalte

            Item {
                objectName: "inhalt"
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
                    visible: pill.inhaltsart === "aufnahme"
                    height: 20
                    spacing: 9

                    T.AbstractButton {
                        id: abzeichen
                        objectName: "abzeichen"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        // Only a click on the badge while the pointer rests on the pill ends the take.
                        onClicked: if (pill.hovering) PillAktionen.beenden(pill.session)
                        background: Rundform {
                            objectName: "abzeichenFlaeche"
                            von: Theme.accent2
                            bis: Theme.accent3
                            radius: pill.hovering ? 9 : 5.5
                            Behavior on radius { Feder { antwort: 0.25; daempfungsanteil: 0.85 } }
                        }
                        contentItem: Item {
                            Symbol {
                                objectName: "abzeichenHaken"
                                anchors.centerIn: parent
                                visible: pill.hovering
                                name: "checkmark"
                                size: 9
                                bold: true
                                color: Qt.rgba(1, 1, 1, 0.96)
                            }
                            Symbol {
                                objectName: "abzeichenFunken"
                                anchors.centerIn: parent
                                visible: !pill.hovering && pill.session.state.modus === "agent"
                                name: "sparkles"
                                size: 9
                                bold: true
                                color: Qt.rgba(1, 1, 1, 0.96)
                            }
                            NufoMark {
                                objectName: "abzeichenMarke"
                                anchors.centerIn: parent
                                visible: !pill.hovering && pill.session.state.modus !== "agent"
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
                        pegel: pill.session.pegel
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
                    visible: pill.inhaltsart === "abbruch"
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
                        onClicked: PillAktionen.weiterAufnehmen(pill.session)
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
                        onClicked: PillAktionen.abbrechen(pill.session)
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
                    visible: pill.inhaltsart === "processing"
                }

                // A failure, in the session's own words.
                Row {
                    id: fehler
                    objectName: "fehlerZeile"
                    anchors.centerIn: parent
                    visible: pill.inhaltsart === "error"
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
                        text: pill.session.state.meldung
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
                    visible: pill.inhaltsart === "copied"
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
        }
    }
}

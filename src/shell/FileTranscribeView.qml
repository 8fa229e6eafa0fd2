import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The file-transcription window's content: a header, and below it the screen of the transcriber's
// phase: the drop zone with the file picker, the progress while a file is converted, recognised and
// polished, the text with its actions, or the failure. It shows what the transcriber publishes and
// keeps nothing of its own but whether a file is being dragged over the drop zone.
Rectangle {
    id: ansicht
    required property FileTranscriber tr
    // A dragged file hovers over the drop zone.
    property bool dropActive: false

    implicitWidth: 560
    implicitHeight: 460
    color: Theme.bg

    // The header: the badge, the title and what the window takes.
    Item {
        id: kopf
        objectName: "kopf"
        width: parent.width
        height: Math.max(logo.height, titelSpalte.height) + 32

        Row {
            x: 16
            y: 16
            spacing: 10

            NufoLogo {
                id: logo
                anchors.verticalCenter: parent.verticalCenter
                size: 24
            }
            Column {
                id: titelSpalte
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "titel"
                    text: "Datei transkribieren"
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.textPrimary
                }
                Text {
                    objectName: "untertitel"
                    text: "Audio oder Video — beliebige Länge"
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Theme.textFaint
                }
            }
        }
    }

    Rectangle {
        id: trenner
        anchors.top: kopf.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }

    // The screen of the current phase, filling the rest.
    Loader {
        id: bildschirm
        objectName: "bildschirm"
        anchors.top: trenner.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: {
            switch (ansicht.tr.phaseArt) {
            case "idle":
                return ablage
            case "finished":
                return ergebnis
            case "failed":
                return fehlschlag
            default:
                return arbeit
            }
        }
    }

    Component {
        id: ablage

        Item {
            objectName: "ablage"

            Column {
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 16

                Item {
                    id: feld
                    objectName: "ablagefeld"
                    width: parent.width
                    height: 190

                    Rectangle {
                        objectName: "ablagefuellung"
                        anchors.fill: parent
                        radius: 18
                        color: ansicht.dropActive
                               ? Qt.rgba(Theme.accent2.r, Theme.accent2.g, Theme.accent2.b, 0.08)
                               : Qt.rgba(1, 1, 1, 0.02)
                    }
                    Strichrahmen {
                        objectName: "ablagerahmen"
                        anchors.fill: parent
                        radius: 18
                        breite: 1.5
                        strich: 7
                        luecke: 6
                        color: ansicht.dropActive ? Theme.accent2 : Qt.rgba(1, 1, 1, 0.15)
                    }

                    // Qt's drag and drop between programs (XDND) brings a list of addresses.
                    DropArea {
                        objectName: "ablageziel"
                        anchors.fill: parent
                        keys: ["text/uri-list"]
                        onEntered: (drag) => {
                            if (!drag.hasUrls) {
                                drag.accepted = false
                                return
                            }
                            ansicht.dropActive = true
                        }
                        onExited: ansicht.dropActive = false
                        onDropped: (drop) => {
                            ansicht.dropActive = false
                            if (!drop.hasUrls)
                                return
                            DateiTranskription.ablegen(ansicht.tr, drop.urls)
                            drop.accept(Qt.CopyAction)
                        }
                    }

                    Column {
                        anchors.centerIn: parent
                        spacing: 12

                        Verlaufssymbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "arrow.down.doc"
                            size: 30
                            von: Theme.accent2
                            bis: Theme.accent3
                        }
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "Datei hierher ziehen"
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: Theme.textPrimary
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "MP3, M4A, WAV, MP4, MOV und mehr"
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(11.5)
                                color: Theme.textDim
                            }
                        }
                        GradientButton {
                            objectName: "auswaehlen"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Datei auswählen …"
                            onClicked: ansicht.tr.pickAndTranscribe()
                        }
                    }
                }

                Row {
                    id: hinweis
                    width: parent.width
                    spacing: 7
                    Verlaufssymbol {
                        id: blitz
                        y: Math.max(0, (hinweisText.lineHeightPx - height) / 2)
                        name: "bolt.fill"
                        size: 10
                        von: Theme.accent2
                        bis: Theme.accent3
                    }
                    Text {
                        id: hinweisText
                        objectName: "hinweis"
                        readonly property real lineHeightPx: hinweisMass.height
                        width: hinweis.width - blitz.width - hinweis.spacing
                        text: "Lange Aufnahmen laufen automatisch über das günstige Turbo-Modell — eine Stunde Audio kostet rund 4 Cent."
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.textFaint
                        FontMetrics {
                            id: hinweisMass
                            font: hinweisText.font
                        }
                    }
                }
            }
        }
    }

    Component {
        id: arbeit

        Item {
            id: arbeitSeite
            objectName: "arbeit"
            readonly property string art: ansicht.tr.phaseArt

            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 18

                ShimmerDots {
                    objectName: "schimmer"
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                Column {
                    width: parent.width
                    spacing: 5
                    Text {
                        objectName: "arbeitTitel"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideMiddle
                        text: arbeitSeite.art === "preparing" ? DateiTranskription.vorbereitenTitel(ansicht.tr.phaseText)
                            : arbeitSeite.art === "polishing" ? "Poliere den Text …"
                            : "Transkribiere …"
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                    }
                    Text {
                        objectName: "arbeitUnterzeile"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: arbeitSeite.art === "preparing" ? "Audio wird konvertiert"
                            : arbeitSeite.art === "polishing" ? "Füllwörter, Interpunktion, deine Regeln"
                            : DateiTranskription.unterzeile(ansicht.tr.phaseFertig, ansicht.tr.phaseGesamt)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.textDim
                    }
                }

                T.ProgressBar {
                    id: balken
                    objectName: "fortschritt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: DateiTranskription.balkenSichtbar(arbeitSeite.art, ansicht.tr.phaseGesamt)
                    width: 240
                    implicitHeight: 5
                    from: 0
                    to: Math.max(1, ansicht.tr.phaseGesamt)
                    value: ansicht.tr.phaseFertig
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, 0.1)
                    }
                    contentItem: Item {
                        Rectangle {
                            objectName: "fortschrittFuellung"
                            width: balken.visualPosition * parent.width
                            height: parent.height
                            radius: height / 2
                            color: Theme.accent2
                        }
                    }
                }

                Text {
                    objectName: "kosten"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: ansicht.tr.duration > 0
                    text: DateiTranskription.costLine(ansicht.tr.duration)
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: Math.round(10.5)
                    color: Theme.textFaint
                }
            }
        }
    }

    Component {
        id: ergebnis

        Item {
            id: seite
            objectName: "ergebnis"
            readonly property string text: ansicht.tr.phaseText
            // The sentence of a save that failed; the text stays on screen to be saved elsewhere.
            property string speicherFehler: ""

            Flickable {
                id: rolle
                objectName: "rolle"
                anchors.top: parent.top
                anchors.bottom: linie.top
                width: parent.width
                contentWidth: width
                contentHeight: ergebnistext.height + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: T.ScrollBar {
                    id: leiste
                    objectName: "rollleiste"
                    policy: T.ScrollBar.AlwaysOn
                    padding: 3
                    contentItem: Rectangle {
                        implicitWidth: 5
                        implicitHeight: 20
                        radius: width / 2
                        color: Qt.rgba(1, 1, 1, leiste.pressed ? 0.5 : 0.3)
                        visible: leiste.size < 1
                    }
                }

                TextEdit {
                    id: ergebnistext
                    objectName: "ergebnistext"
                    x: 16
                    y: 16
                    width: rolle.width - 32
                    text: seite.text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    readOnly: true
                    selectByMouse: true
                    font.pixelSize: 13
                    color: Theme.textPrimary
                    selectionColor: Theme.accent3
                    selectedTextColor: "white"
                    Component.onCompleted: Zeilenabstand.setze(textDocument, 4)
                    onTextChanged: Zeilenabstand.setze(textDocument, 4)
                }
            }

            Rectangle {
                id: linie
                anchors.bottom: fuss.top
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }

            Column {
                id: fuss
                anchors.bottom: parent.bottom
                x: 14
                width: parent.width - 28
                topPadding: 14
                bottomPadding: 14
                spacing: 10

                Text {
                    objectName: "speicherfehler"
                    width: parent.width
                    visible: seite.speicherFehler !== ""
                    text: seite.speicherFehler
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.danger
                }

                Item {
                    width: parent.width
                    height: Math.max(zusammenfassung.height, knoepfe.height)

                    Text {
                        id: zusammenfassung
                        objectName: "zusammenfassung"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - knoepfe.width - 8
                        text: DateiTranskription.zusammenfassung(seite.text, ansicht.tr.duration)
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: "monospace"
                        font.pixelSize: Math.round(10.5)
                        color: Theme.textFaint
                    }

                    Row {
                        id: knoepfe
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        GhostButton {
                            objectName: "neueDatei"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Neue Datei"
                            onClicked: ansicht.tr.reset()
                        }
                        GhostButton {
                            id: kopierKnopf
                            objectName: "kopieren"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Kopieren"
                            onClicked: DateiTranskription.kopieren(seite.text)
                            contentItem: Row {
                                spacing: 5
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "doc.on.doc"
                                    size: 12
                                    color: Theme.textPrimary
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: kopierKnopf.text
                                    textFormat: Text.PlainText
                                    font: kopierKnopf.font
                                    color: Theme.textPrimary
                                }
                            }
                        }
                        GradientButton {
                            id: sichernKnopf
                            objectName: "sichern"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Als .txt sichern"
                            onClicked: {
                                seite.speicherFehler = ""
                                if (!ansicht.tr.saveToFile(seite.text))
                                    seite.speicherFehler = ansicht.tr.speicherFehler()
                            }
                            contentItem: Row {
                                spacing: 6
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "square.and.arrow.down"
                                    size: 12
                                    color: Qt.rgba(1, 1, 1, 0.96)
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: sichernKnopf.text
                                    textFormat: Text.PlainText
                                    font: sichernKnopf.font
                                    color: Qt.rgba(1, 1, 1, 0.96)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: fehlschlag

        Item {
            objectName: "fehlschlag"

            Column {
                anchors.centerIn: parent
                spacing: 14

                Symbol {
                    objectName: "fehlerSymbol"
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "exclamationmark.triangle.fill"
                    size: 26
                    color: Theme.danger
                }
                Text {
                    objectName: "meldung"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 400)
                    horizontalAlignment: Text.AlignHCenter
                    text: ansicht.tr.phaseText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.textPrimary
                }
                GradientButton {
                    objectName: "nochmal"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Nochmal versuchen"
                    onClicked: ansicht.tr.reset()
                }
            }
        }
    }
}

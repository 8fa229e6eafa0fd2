import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// The agent's answer: the conversation as a chat, a field for a typed follow-up, and the ways out
// (insert the answer, copy it, close). Return and Escape belong to the session's key handling while
// an answer shows, and the agent hotkey records a spoken follow-up; the view only submits its field.
Item {
    id: ansicht
    required property SessionController session
    // The agent hotkey as the hints show it.
    required property string agentKeyLabel
    // The follow-up being typed.
    property string draft: ""
    readonly property bool inputFocused: feld.activeFocus

    readonly property int anzahl: session.chat.length
    readonly property bool wartet: session.state.art === "processing"

    implicitWidth: 560
    implicitHeight: spalte.implicitHeight

    // Hands the draft to the session and empties the field, whether the session takes it or not.
    function senden() {
        const text = draft
        draft = ""
        AgentAktionen.senden(session, text)
    }

    // Scrolls so that `item`'s bottom edge sits at the transcript's bottom edge, as far as it goes.
    function rolleZu(item, dauer, kurve) {
        nachrichten.forceLayout()
        const unten = nachrichten.y + item.y + item.height
        const ziel = Math.max(0, Math.min(unten - verlauf.height, verlauf.contentHeight - verlauf.height))
        rollen.stop()
        rollen.from = verlauf.contentY
        rollen.to = ziel
        rollen.duration = dauer
        rollen.easing.bezierCurve = kurve
        rollen.start()
    }
    function zeigeNeueste() {
        if (anzahl > 0)
            rolleZu(eintraege.itemAt(anzahl - 1), 250, [0, 0, 0.58, 1, 1, 1])
    }
    function zeigeWarten() {
        if (wartet)
            rolleZu(warten, 350, [0.42, 0, 0.58, 1, 1, 1])
    }
    // Once the new entries are made and measured.
    onAnzahlChanged: Qt.callLater(zeigeNeueste)
    onWartetChanged: if (wartet) Qt.callLater(zeigeWarten)

    Rectangle {
        objectName: "flaeche"
        anchors.fill: parent
        radius: 20
        Umriss.radius: radius
        color: Qt.rgba(0x0B / 255, 0x0D / 255, 0x13 / 255, 0.98)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }

    Column {
        id: spalte
        width: parent.width

        // The header: the badge, the name, the close button.
        Item {
            width: parent.width
            implicitHeight: Math.max(logo.height, schliessKnopf.height) + 28
            height: implicitHeight

            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 9
                NufoLogo {
                    id: logo
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Velmora"
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.textPrimary
                }
            }

            T.AbstractButton {
                id: schliessKnopf
                objectName: "schliessen"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                onClicked: AgentAktionen.schliessen(ansicht.session)
                background: Rectangle {
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                contentItem: Item {
                    Symbol {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: 10
                        bold: true
                        color: Theme.textDim
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.06)
        }

        // The conversation, the newest turn at the bottom.
        Flickable {
            id: verlauf
            objectName: "verlauf"
            width: parent.width
            height: Math.max(150, Math.min(320, contentHeight))
            contentWidth: width
            contentHeight: nachrichten.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollIndicator.vertical: T.ScrollIndicator {
                id: anzeiger
                objectName: "rollanzeige"
                padding: 3
                contentItem: Rectangle {
                    implicitWidth: 3
                    implicitHeight: 20
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.35)
                    opacity: anzeiger.active && anzeiger.size < 1 ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
            }

            NumberAnimation {
                id: rollen
                target: verlauf
                property: "contentY"
                easing.type: Easing.BezierSpline
            }

            Column {
                id: nachrichten
                x: 16
                y: 16
                width: verlauf.width - 32
                spacing: 14

                Repeater {
                    id: eintraege
                    model: ansicht.session.chat

                    delegate: Item {
                        id: eintrag
                        required property var modelData
                        required property int index
                        // Anything but exactly "user" is an answer.
                        readonly property bool vomNutzer: modelData.role === "user"
                        objectName: "nachricht" + index
                        width: nachrichten.width
                        implicitHeight: vomNutzer ? blase.height : antwort.height
                        height: implicitHeight

                        // The user's turn: a bubble against the right edge, at least 60 points free on its left.
                        Rectangle {
                            id: blase
                            objectName: "blase"
                            visible: eintrag.vomNutzer
                            anchors.right: parent.right
                            width: frage.width + 26
                            height: frage.height + 18
                            radius: 12
                            color: Qt.rgba(1, 1, 1, 0.08)

                            TextEdit {
                                id: frage
                                objectName: "text"
                                x: 13
                                y: 9
                                width: Math.min(implicitWidth, eintrag.width - 60 - 26)
                                text: eintrag.vomNutzer ? eintrag.modelData.text : ""
                                textFormat: TextEdit.PlainText
                                wrapMode: TextEdit.Wrap
                                readOnly: true
                                selectByMouse: true
                                font.pixelSize: 13
                                color: Theme.textPrimary
                                selectionColor: Theme.accent3
                                selectedTextColor: "white"
                            }
                        }

                        // An answer: plain text over the full width.
                        TextEdit {
                            id: antwort
                            objectName: "antwort"
                            visible: !eintrag.vomNutzer
                            width: parent.width
                            text: eintrag.vomNutzer ? "" : eintrag.modelData.text
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            readOnly: true
                            selectByMouse: true
                            font.pixelSize: Math.round(13.5)
                            color: Theme.textPrimary
                            selectionColor: Theme.accent3
                            selectedTextColor: "white"
                            Component.onCompleted: Zeilenabstand.setze(textDocument, 4)
                            onTextChanged: Zeilenabstand.setze(textDocument, 4)
                        }
                    }
                }

                // A follow-up is being answered.
                ShimmerDots {
                    id: warten
                    objectName: "busy"
                    visible: ansicht.wartet
                    height: 18
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.06)
        }

        // The footer: the follow-up, then the ways out.
        Column {
            id: fuss
            x: 13
            width: parent.width - 26
            topPadding: 13
            bottomPadding: 13
            spacing: 10

            Row {
                spacing: 8

                Rectangle {
                    id: feldRahmen
                    objectName: "feldRahmen"
                    anchors.verticalCenter: parent.verticalCenter
                    width: fuss.width - 8 - sendeKnopf.width
                    // One to four lines; beyond that the field scrolls.
                    readonly property real zeile: feld.contentHeight / Math.max(1, feld.lineCount)
                    height: Math.min(feld.implicitHeight, feld.topPadding + feld.bottomPadding + 4 * zeile)
                    radius: 9
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, ansicht.inputFocused ? 0.18 : 0.08)

                    Flickable {
                        id: feldRollen
                        objectName: "feldRollen"
                        anchors.fill: parent
                        contentWidth: width
                        contentHeight: feld.height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        // Keeps the line being typed in view.
                        function zeige(r) {
                            const oben = r.y - feld.topPadding
                            const unten = r.y + r.height + feld.bottomPadding
                            if (contentY > oben)
                                contentY = oben
                            else if (contentY + height < unten)
                                contentY = unten - height
                        }

                        T.TextArea {
                            id: feld
                            objectName: "feld"
                            width: feldRollen.width
                            implicitHeight: contentHeight + topPadding + bottomPadding
                            onCursorRectangleChanged: feldRollen.zeige(cursorRectangle)
                            text: ansicht.draft
                            onTextChanged: if (text !== ansicht.draft) ansicht.draft = text
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            leftPadding: 11
                            rightPadding: 11
                            topPadding: 8
                            bottomPadding: 8
                            font.pixelSize: Math.round(12.5)
                            color: Theme.textPrimary
                            selectionColor: Theme.accent3
                            selectedTextColor: "white"
                            placeholderText: "Nachhaken oder Kontext ergänzen …"
                            background: null

                            // Return submits; with Shift or Alt it starts a new line.
                            Keys.onPressed: (event) => {
                                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                                    return
                                event.accepted = true
                                if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier)) {
                                    feld.remove(feld.selectionStart, feld.selectionEnd)
                                    feld.insert(feld.cursorPosition, "\n")
                                } else {
                                    ansicht.senden()
                                }
                            }

                            Text {
                                objectName: "platzhalter"
                                x: feld.leftPadding
                                y: feld.topPadding
                                width: feld.width - feld.leftPadding - feld.rightPadding
                                visible: feld.length === 0 && feld.preeditText === ""
                                text: feld.placeholderText
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: feld.font
                                color: Theme.textFaint
                            }
                        }
                    }
                }

                T.AbstractButton {
                    id: sendeKnopf
                    objectName: "senden"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    // No trimming: blanks count as something to send.
                    enabled: ansicht.draft.length > 0
                    onClicked: ansicht.senden()
                    background: Item {
                        Rundform {
                            objectName: "sendenVerlauf"
                            anchors.fill: parent
                            visible: sendeKnopf.enabled
                            von: Theme.accent2
                            bis: Theme.accent3
                        }
                        Rundform {
                            objectName: "sendenLeer"
                            anchors.fill: parent
                            visible: !sendeKnopf.enabled
                            color: Qt.rgba(1, 1, 1, 0.1)
                        }
                    }
                    contentItem: Item {
                        Symbol {
                            anchors.centerIn: parent
                            name: "arrow.up"
                            size: 11
                            bold: true
                            color: Qt.rgba(1, 1, 1, 0.96)
                        }
                    }
                }
            }

            Item {
                width: parent.width
                implicitHeight: Math.max(hinweis.implicitHeight, kopierKnopf.implicitHeight, einfuegeKnopf.implicitHeight)
                height: implicitHeight

                Row {
                    id: hinweis
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    KeyCap {
                        objectName: "agentTaste"
                        anchors.verticalCenter: parent.verticalCenter
                        text: ansicht.agentKeyLabel
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Sprechen"
                        font.pixelSize: Math.round(10.5)
                        color: Theme.textFaint
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    GhostButton {
                        id: kopierKnopf
                        objectName: "kopieren"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Kopieren"
                        onClicked: AgentAktionen.kopieren(ansicht.session)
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
                        id: einfuegeKnopf
                        objectName: "einfuegen"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Einfügen"
                        onClicked: AgentAktionen.einfuegen(ansicht.session)
                        contentItem: Row {
                            spacing: 6
                            KeyCap {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "⏎"
                                opacity: 0.85
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: einfuegeKnopf.text
                                textFormat: Text.PlainText
                                font: einfuegeKnopf.font
                                color: Qt.rgba(1, 1, 1, 0.96)
                            }
                        }
                    }
                }
            }
        }
    }
}

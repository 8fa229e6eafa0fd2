import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub
import Velmora.Notes

// The meeting-note window: title, the three tabs (transcript, own notes, summary), questions about
// the meeting, the record/stop button, copy and the share menu. Everything it shows and does is
// the model's; texts from outside are shown as plain text, the summary and answers as the
// model's own escaped subset.
NotizRahmen {
    id: ansicht
    implicitWidth: 620
    implicitHeight: 560

    // The frame's model, as what it is here.
    readonly property NotizFensterModell m: modell as NotizFensterModell

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Header: back, the recording badge in the middle, copy and share at the right.
        Item {
            Layout.fillWidth: true
            Layout.margins: 14
            implicitHeight: 30

            T.AbstractButton {
                id: zurueckKnopf
                objectName: "zurueck"
                text: "Zurück"
                width: 30
                height: 30
                onClicked: ansicht.zurueck()
                background: Rectangle {
                    radius: 8
                    color: Heft.feld
                    Fokusring {
                        an: zurueckKnopf.visualFocus
                        rundung: parent.radius
                        farbe: Heft.flieder
                    }
                }
                contentItem: Symbol {
                    name: "chevron.left"
                    size: 14
                    bold: true
                    color: Heft.tinte
                }
            }

            Rectangle {
                objectName: "abzeichen"
                anchors.centerIn: parent
                visible: m.nimmtDieseAuf
                width: abzeichenReihe.implicitWidth + 20
                height: 24
                radius: height / 2
                color: "white"
                border.width: 1
                border.color: Heft.linie
                Row {
                    id: abzeichenReihe
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: Heft.rot
                    }
                    Text {
                        objectName: "abzeichentext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: m.abzeichen
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Heft.tinte
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                HeftSekundaer {
                    objectName: "kopieren"
                    text: m.kopiert ? "Kopiert" : "Kopieren"
                    symbol: m.kopiert ? "checkmark" : "doc.on.doc"
                    onClicked: m.kopiereNotiz()
                }
                HeftSekundaer {
                    id: teilenKnopf
                    objectName: "teilen"
                    text: "Teilen"
                    symbol: "square.and.arrow.up"
                    onClicked: teilenMenue.oeffnen()
                }
            }
        }

        TextField {
            id: titelFeld
            objectName: "titel"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            text: m.titel
            onTextEdited: m.titel = text
            horizontalAlignment: TextInput.AlignHCenter
            font.family: Heft.serif
            font.pixelSize: 30
            font.weight: Font.Medium
            color: Heft.tinte
            selectByMouse: true
            placeholderText: "Neue Notiz"
            placeholderTextColor: Heft.tinte3
            background: null
        }

        HeftTabs {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.topMargin: 16
            titel: ["Mitschrift", "Meine Gedanken", "Zusammenfassung"]
            onAuswahlChanged: m.tab = auswahl
        }
        // The model also chooses the tab (recording, stop, "Behalten"); a pressed tab writes it back.
        Binding {
            target: tabs
            property: "auswahl"
            value: m.tab
        }

        StackLayout {
            objectName: "inhalt"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: m.tab === 0 ? 0 : (m.tab === 1 ? 1 : 2)

            // Transcript.
            Item {
                objectName: "mitschriftTab"
                readonly property bool zeigtText: m.hatMitschrift || m.nimmtDieseAuf

                // One row per paragraph: a growing transcript changes only its last rows, and only
                // the paragraphs in view are built, however long the meeting.
                ListView {
                    id: mitschriftFlaeche
                    objectName: "mitschriftFlaeche"
                    anchors.fill: parent
                    anchors.leftMargin: 26
                    anchors.rightMargin: 26
                    anchors.topMargin: 14
                    visible: parent.zeigtText
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    model: m.absaetze

                    delegate: TextEdit {
                        objectName: "absatz"
                        required property string absatz
                        text: absatz
                        width: ListView.view.width
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 13
                        color: Heft.tinte
                    }

                    footer: Item {
                        width: ListView.view ? ListView.view.width : 0
                        height: statusZeile.visible ? statusZeile.height + 8 : 0

                        Row {
                            id: statusZeile
                            objectName: "status"
                            y: 8
                            visible: m.statusZeile !== ""
                            spacing: 6
                            BusyIndicator {
                                width: 14
                                height: 14
                                padding: 0
                                anchors.verticalCenter: parent.verticalCenter
                                running: parent.visible
                            }
                            Text {
                                objectName: "statustext"
                                anchors.verticalCenter: parent.verticalCenter
                                text: m.statusZeile
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: Heft.tinte3
                            }
                        }
                    }
                }
                Hinweiszeile {
                    objectName: "mitschriftHinweis"
                    visible: !parent.zeigtText
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: 26
                    anchors.rightMargin: 26
                    anchors.topMargin: 14
                    text: "DIE MITSCHRIFT ENTSTEHT WÄHREND DER AUFNAHME"
                }
            }

            // Own notes.
            ScrollView {
                objectName: "gedankenTab"
                leftPadding: 26
                rightPadding: 26
                topPadding: 10
                // The text wraps at the view's width: as wide as the view, never as wide as the
                // wrapped text, which would make the view's implicit width depend on itself.
                contentWidth: availableWidth
                TextArea {
                    objectName: "gedanken"
                    text: m.gedanken
                    onTextChanged: if (text !== m.gedanken) m.gedanken = text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    font.pixelSize: Math.round(13.5)
                    color: Heft.tinte
                    background: null
                    leftPadding: 0
                    rightPadding: 0
                }
            }

            // Summary.
            Item {
                objectName: "zusammenfassungTab"
                readonly property bool hat: m.zusammenfassung !== ""

                Flickable {
                    id: zusammenfassungFlaeche
                    anchors.fill: parent
                    anchors.leftMargin: 26
                    anchors.rightMargin: 26
                    anchors.topMargin: 14
                    visible: parent.hat
                    clip: true
                    contentWidth: width
                    contentHeight: zusammenfassungSpalte.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    Column {
                        id: zusammenfassungSpalte
                        width: zusammenfassungFlaeche.width
                        spacing: 10

                        TextEdit {
                            objectName: "zusammenfassung"
                            width: parent.width
                            readOnly: true
                            selectByMouse: true
                            // The model's escaped subset: bold, italic, safe links, line breaks.
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            text: m.zusammenfassungText
                            font.pixelSize: 13
                            color: Heft.tinte
                            onLinkActivated: (link) => m.oeffneLink(link)
                        }
                        HeftSekundaer {
                            objectName: "neuSchreiben"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Neu schreiben"
                            symbol: "arrow.clockwise"
                            enabled: !m.fasstZusammen
                            onClicked: m.zusammenfassen()
                        }
                    }
                }
                ColumnLayout {
                    visible: !parent.hat
                    anchors.fill: parent
                    anchors.leftMargin: 26
                    anchors.rightMargin: 26
                    anchors.topMargin: 14
                    Hinweiszeile {
                        objectName: "zusammenfassungHinweis"
                        Layout.fillWidth: true
                        text: "DIE ZUSAMMENFASSUNG ENTSTEHT, WENN DU STOPPST"
                    }
                    Item { Layout.fillHeight: true }
                    HeftPrimaer {
                        objectName: "erzeugen"
                        Layout.alignment: Qt.AlignHCenter
                        text: m.fasstZusammen ? "Wird geschrieben …" : "Zusammenfassung erzeugen"
                        symbol: m.fasstZusammen ? "hourglass" : "sparkles"
                        enabled: m.hatMitschrift && !m.fasstZusammen
                        opacity: m.hatMitschrift ? 1 : 0.5
                        onClicked: m.zusammenfassen()
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }

        // The answer to a question.
        Rectangle {
            objectName: "antwortBox"
            visible: m.fragt || m.antwort !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            implicitHeight: Math.min(antwortReihe.implicitHeight + 24, 180)
            radius: 12
            color: Qt.rgba(20 / 255, 20 / 255, 22 / 255, 0.97)

            RowLayout {
                id: antwortReihe
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                Symbol {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    name: "sparkles"
                    size: 11
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
                Text {
                    objectName: "denkt"
                    visible: m.fragt
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    text: "denkt nach …"
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.7)
                }
                TextEdit {
                    objectName: "antwort"
                    visible: !m.fragt
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.Wrap
                    text: m.antwortText
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.95)
                    onLinkActivated: (link) => m.oeffneLink(link)
                }
                T.AbstractButton {
                    id: antwortZu
                    objectName: "antwortZu"
                    text: "Antwort schließen"
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: 8
                    implicitWidth: 16
                    implicitHeight: 16
                    onClicked: m.antwortSchliessen()
                    background: Rectangle {
                        radius: 8
                        color: Qt.rgba(1, 1, 1, 0.15)
                        Fokusring {
                            an: antwortZu.visualFocus
                            rundung: parent.radius
                            farbe: "white"
                        }
                    }
                    contentItem: Symbol {
                        name: "xmark"
                        size: 9
                        bold: true
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
            }
        }

        Text {
            objectName: "teilFehler"
            visible: m.teilFehler !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 26
            Layout.rightMargin: 26
            Layout.topMargin: 6
            text: m.teilFehler
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Heft.rot
        }
        Text {
            objectName: "fehler"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: m.fehler !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 26
            Layout.rightMargin: 26
            Layout.topMargin: 6
            text: m.fehler
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Heft.rot
        }
        Text {
            objectName: "einverstaendnis"
            Layout.fillWidth: true
            Layout.leftMargin: 26
            Layout.rightMargin: 26
            Layout.topMargin: 6
            text: "Hol dir immer ein Einverständnis, wenn du andere mitschreibst."
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Heft.tinte3
        }

        // Bottom bar: record/stop and the question row.
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.topMargin: 10
            spacing: 10

            T.AbstractButton {
                id: aufnahme
                objectName: "aufnahme"
                readonly property bool aktiv: !m.nimmtAndereAuf
                text: m.nimmtDieseAuf ? "Stoppen" : "Aufnehmen"
                implicitWidth: aufnahmeReihe.implicitWidth + 32
                implicitHeight: aufnahmeReihe.implicitHeight + 18
                // Greyed while another note records: it takes neither clicks nor the keyboard then.
                enabled: aktiv
                opacity: aktiv ? 1 : 0.5
                onClicked: m.aufnahmeKnopf()
                background: Rectangle {
                    radius: height / 2
                    color: "white"
                    border.width: 1
                    border.color: m.nimmtDieseAuf ? Qt.rgba(0xD6 / 255, 0x5B / 255, 0x4F / 255, 0.5) : Heft.linie
                    Fokusring {
                        an: aufnahme.visualFocus
                        rundung: parent.radius
                        farbe: Heft.flieder
                    }
                }

                Row {
                    id: aufnahmeReihe
                    anchors.centerIn: parent
                    spacing: 7
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        radius: m.nimmtDieseAuf ? 3 : 6
                        color: m.nimmtDieseAuf ? Heft.rot : Heft.gruen
                    }
                    Text {
                        objectName: "aufnahmetext"
                        anchors.verticalCenter: parent.verticalCenter
                        text: aufnahme.text
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Heft.tinte
                    }
                }
            }

            Rectangle {
                objectName: "frageZeile"
                Layout.fillWidth: true
                implicitHeight: frageReihe.implicitHeight + 14
                radius: height / 2
                color: "white"
                border.width: 1
                border.color: Heft.linie
                opacity: m.hatMitschrift ? 1 : 0.55

                RowLayout {
                    id: frageReihe
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 7
                    spacing: 6
                    TextField {
                        objectName: "frage"
                        Layout.fillWidth: true
                        text: m.frage
                        onTextEdited: m.frage = text
                        onAccepted: m.fragen(text)
                        placeholderText: "Frag irgendwas zu diesem Meeting"
                        placeholderTextColor: Heft.tinte3
                        font.pixelSize: 13
                        color: Heft.tinte
                        selectByMouse: true
                        background: null
                        padding: 0
                    }
                    T.AbstractButton {
                        id: schnellFrage
                        objectName: "schnellFrage"
                        text: "Was habe ich verpasst?"
                        implicitWidth: schnellText.implicitWidth + 22
                        implicitHeight: schnellText.implicitHeight + 12
                        onClicked: m.schnellFrage()
                        background: Rectangle {
                            radius: height / 2
                            color: Heft.feld
                            Fokusring {
                                an: schnellFrage.visualFocus
                                rundung: parent.radius
                                farbe: Heft.flieder
                            }
                        }
                        Text {
                            id: schnellText
                            anchors.centerIn: parent
                            text: schnellFrage.text
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Heft.tinte
                        }
                    }
                }
            }
        }
    }

    // The share menu: built afresh each time it opens, with the sign-in read then.
    Menu {
        id: teilenMenue
        objectName: "teilenMenue"
        property var eintraege: []
        padding: 5
        background: Rectangle {
            implicitWidth: 230
            radius: 10
            color: "white"
            border.width: 1
            border.color: Heft.linie
        }

        function oeffnen() {
            eintraege = m.menue()
            popup(teilenKnopf, teilenKnopf.width - width, teilenKnopf.height + 4)
        }

        Instantiator {
            model: teilenMenue.eintraege
            delegate: MenuItem {
                required property var modelData
                readonly property bool trenner: !modelData.aktion
                objectName: trenner ? "trenner" : "eintrag_" + modelData.aktion
                text: trenner ? "" : modelData.text
                enabled: !trenner && modelData.an
                implicitHeight: trenner ? 9 : 30
                leftPadding: 12
                rightPadding: 12
                font.pixelSize: 13
                background: Rectangle {
                    radius: 6
                    color: parent.highlighted && !parent.trenner ? Heft.feld : "transparent"
                }
                contentItem: Item {
                    implicitWidth: eintragText.implicitWidth
                    implicitHeight: eintragText.implicitHeight
                    Rectangle {
                        visible: trenner
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Heft.linie
                    }
                    Text {
                        id: eintragText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !trenner
                        text: modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: enabled ? Heft.tinte : Heft.tinte3
                    }
                }
                onTriggered: m.waehle(modelData.aktion)
            }
            onObjectAdded: (index, object) => teilenMenue.insertItem(index, object)
            onObjectRemoved: (index, object) => teilenMenue.removeItem(object)
        }
    }

    // The question after a stop with only a few words, in the light look: discarding is the red
    // one; Escape keeps the meeting, as the harmless answer. It takes the keyboard when it shows.
    Popup {
        id: versehen
        objectName: "versehen"
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        visible: m.versehenFrage
        width: 360
        padding: 20
        // Closed by Escape while the question stands: the meeting stays.
        onClosed: if (m.versehenFrage) m.behalten()

        T.Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.18)
        }
        background: Rectangle {
            color: Heft.grund
            radius: 12
            border.color: Heft.linie
        }
        contentItem: Column {
            spacing: 10
            Text {
                objectName: "versehenTitel"
                // What a screen reader reads.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: versehen.availableWidth
                text: "Versehentlich gestartet?"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Heft.tinte
            }
            Text {
                width: versehen.availableWidth
                text: "Es wurden nur ein paar Wörter aufgenommen. Meeting behalten oder verwerfen?"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Heft.tinte2
            }
            Row {
                anchors.right: parent.right
                topPadding: 6
                spacing: 8
                HeftSekundaer {
                    objectName: "verwerfen"
                    text: "Verwerfen"
                    destruktiv: true
                    onClicked: m.verwerfen()
                }
                HeftPrimaer {
                    objectName: "behalten"
                    text: "Behalten"
                    focus: true
                    onClicked: m.behalten()
                }
            }
        }
    }
}

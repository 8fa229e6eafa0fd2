import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The welcome's picture panel: three motifs that turn every 3.6 s with a half-second cross-fade,
// and three dots below. It takes no input.
Column {
    id: karussell
    property int seite: 0
    spacing: 12

    Wiederholung {
        objectName: "takt"
        intervall: 3600
        laeuft: true
        onSchlag: karussell.seite = (karussell.seite + 1) % 3
    }

    Item {
        id: flaeche
        width: karussell.width
        height: karussell.height - punkte.height - karussell.spacing
        Repeater {
            model: 3
            Rundform {
                id: motiv
                required property int index
                objectName: "motiv" + index
                anchors.fill: parent
                radius: 18
                readonly property bool gezeigt: index === (karussell.seite === 0 || karussell.seite === 1 ? karussell.seite : 2)
                opacity: gezeigt ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }
                }
                von: ["#2E3A45", "#2F5D4C", "#B7ADF7"][index]
                bis: ["#151B22", "#172B23", "#8A7BF0"][index]
                Loader {
                    anchors.fill: parent
                    anchors.margins: 20
                    sourceComponent: [ueberall, detail, tippen][motiv.index]
                }
            }
        }
    }

    Row {
        id: punkte
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Repeater {
            model: 3
            Rectangle {
                required property int index
                objectName: "punkt" + index
                width: 6
                height: 6
                radius: 3
                color: index === karussell.seite ? "#1D1C22" : "#D9D4C8"
            }
        }
    }

    component Spruch: Text {
        property string vorher
        property string kursiv
        property string nachher
        property color farbe: "white"
        function roh(s) {
            return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }
        text: roh(vorher) + "<i>" + roh(kursiv) + "</i>" + roh(nachher)
        textFormat: Text.StyledText
        font.family: Blatt.serif
        font.pixelSize: 19
        font.weight: Font.Medium
        color: farbe
    }

    Component {
        id: ueberall
        Column {
            Item { width: 1; height: (parent.height - raster.height - spruch.height) / 2 }
            Grid {
                id: raster
                columns: 3
                rowSpacing: 10
                width: parent.width
                columnSpacing: (width - 3 * 40) / 2
                Repeater {
                    model: ["envelope", "bubble.left", "doc.text", "number", "terminal", "globe", "paperplane", "note.text", "calendar"]
                    Rectangle {
                        required property string modelData
                        width: 40
                        height: 40
                        radius: 20
                        color: Qt.rgba(1, 1, 1, 0.13)
                        Symbol {
                            anchors.centerIn: parent
                            name: parent.modelData
                            size: 15
                            color: Qt.rgba(1, 1, 1, 0.9)
                        }
                    }
                }
            }
            Item { width: 1; height: (parent.height - raster.height - spruch.height) / 2 }
            Column {
                id: spruch
                Spruch { vorher: "Funktioniert überall," }
                Spruch { vorher: "wo "; kursiv: "du"; nachher: " schreibst." }
            }
        }
    }

    Component {
        id: detail
        Column {
            Item { width: 1; height: (parent.height - notiz.height - spruch.height) / 2 }
            Rectangle {
                id: notiz
                width: Math.min(parent.width, spalte.width + 28)
                height: spalte.height + 28
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.1)
                clip: true
                Column {
                    id: spalte
                    x: 14
                    y: 14
                    spacing: 7
                    Repeater {
                        model: [0.9, 0.7, 0.82, 0.55]
                        Rectangle {
                            required property real modelData
                            width: Math.min(modelData * 200, notiz.parent.width - 28)
                            height: 7
                            radius: 3
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                    }
                    Row {
                        topPadding: 4
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: "#8A7BF0"
                        }
                        Text {
                            text: "Zusammenfassung entsteht …"
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.7)
                        }
                    }
                }
            }
            Item { width: 1; height: (parent.height - notiz.height - spruch.height) / 2 }
            Column {
                id: spruch
                Spruch { vorher: "Verpasse" }
                Spruch { vorher: "kein "; kursiv: "Detail." }
            }
        }
    }

    Component {
        id: tippen
        Column {
            Item { width: 1; height: (parent.height - pille.height - spruch.height) / 2 }
            Row {
                id: pille
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Rectangle {
                    width: 46
                    height: 22
                    radius: 11
                    color: "#0B0D13"
                    Row {
                        anchors.centerIn: parent
                        spacing: 2.5
                        Repeater {
                            model: [0.35, 0.7, 1.0, 0.55, 0.3]
                            Rectangle {
                                required property real modelData
                                anchors.verticalCenter: parent.verticalCenter
                                width: 2.5
                                height: modelData * 16
                                radius: 1.25
                                color: Qt.rgba(1, 1, 1, 0.9)
                            }
                        }
                    }
                }
                Rectangle {
                    width: 22
                    height: 22
                    radius: 11
                    color: "#0B0D13"
                    Symbol {
                        anchors.centerIn: parent
                        name: "record.circle"
                        size: 12
                        color: Qt.rgba(1, 1, 1, 0.9)
                    }
                }
            }
            Item { width: 1; height: (parent.height - pille.height - spruch.height) / 2 }
            Spruch {
                id: spruch
                vorher: "Hör auf "
                kursiv: "zu tippen."
                farbe: "#2B1E16"
            }
        }
    }
}

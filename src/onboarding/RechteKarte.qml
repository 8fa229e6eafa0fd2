import QtQuick
import Velmora.Shell
import QtQuick.Templates as T

// One permission: a lock or a tick, its name and reason, and while it is missing a button that asks
// for it ("Erlauben") or opens the settings ("Einstellungen öffnen").
Item {
    id: karte
    property string titel
    property string grund
    property bool erteilt: false
    property bool schonGefragt: false
    signal aktion()

    implicitHeight: zeile.implicitHeight + 32
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 14
        color: Qt.rgba(0x1D / 255, 0x1C / 255, 0x22 / 255, 0.04)
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Blatt.karte
    }
    Row {
        id: zeile
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            color: karte.erteilt ? Qt.rgba(0x3F / 255, 0x9B / 255, 0x63 / 255, 0.14) : Blatt.papier
            Symbol {
                objectName: "zeichen"
                anchors.centerIn: parent
                name: karte.erteilt ? "checkmark" : "lock"
                size: 14
                color: karte.erteilt ? Blatt.gruen : Blatt.grau
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: zeile.width - 34 - zeile.spacing - (knopf.visible ? knopf.width + zeile.spacing : 0)
            spacing: 2
            Text {
                text: karte.titel
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Blatt.tinte
            }
            Text {
                width: parent.width
                text: karte.grund
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Blatt.grau
                wrapMode: Text.WordWrap
            }
        }
        T.AbstractButton {
            id: knopf
            objectName: "knopf"
            text: karte.schonGefragt ? "Einstellungen öffnen" : "Erlauben"
            visible: !karte.erteilt
            anchors.verticalCenter: parent.verticalCenter
            width: beschriftung.implicitWidth + 28
            height: beschriftung.implicitHeight + 14
            onClicked: karte.aktion()
            background: Rectangle {
                radius: height / 2
                color: Blatt.tinte
                Fokusring {
                    an: knopf.visualFocus
                    rundung: parent.radius
                    farbe: Blatt.flieder
                }
            }
            Text {
                id: beschriftung
                objectName: "beschriftung"
                anchors.centerIn: parent
                text: knopf.text
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: "white"
            }
        }
    }
}

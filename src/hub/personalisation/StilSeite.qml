import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// The style page: per kind of application one of three writing styles, and the three clean-up
// switches. Its lasting state is seven user-defaults keys, each written only by a click or a flip;
// opening the page or changing tabs writes nothing.
HeftSeite {
    id: seite
    objectName: "stilSeite"
    property int tab: 0
    maxBreite: 940
    spacing: 0

    StilModell {
        id: stilTafel
    }
    // The key of the tab shown.
    Vorgabe {
        id: tabWahl
        schluessel: stilTafel.schluessel(seite.tab)
    }

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            text: "Stil"
        }
        Item {
            Layout.fillWidth: true
        }
    }

    HeftTabs {
        objectName: "tabs"
        Layout.topMargin: 18
        titel: stilTafel.tabs
        auswahl: seite.tab
        onAuswahlChanged: seite.tab = auswahl
    }

    Item {
        objectName: "banner"
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: seite.tab !== stilTafel.aufraeumenTab
        implicitHeight: bannerReihe.implicitHeight + 40

        Rundform {
            anchors.fill: parent
            radius: 14
            von: "#2E3A2E"
            bis: "#16201A"
        }
        RowLayout {
            id: bannerReihe
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 20

            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Text {
                    objectName: "bannerSatz"
                    Layout.fillWidth: true
                    text: stilTafel.bannerSatz(seite.tab)
                    wrapMode: Text.Wrap
                    font.family: Heft.serif
                    font.pixelSize: 19
                    font.weight: Font.Medium
                    color: "white"
                }
                Text {
                    Layout.fillWidth: true
                    text: "Der Stil greift bei der Politur — dein Wortlaut bleibt, nur Form und Ton passen sich an."
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Qt.rgba(1, 1, 1, 0.8)
                }
            }
            Row {
                spacing: -8
                Repeater {
                    model: stilTafel.bannerApps(seite.tab)
                    delegate: Rectangle {
                        required property string modelData
                        width: 32
                        height: 32
                        radius: 16
                        color: Qt.rgba(1, 1, 1, 0.18)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.3)
                        Symbol {
                            anchors.centerIn: parent
                            name: parent.modelData
                            size: 13
                            color: "white"
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        objectName: "karten"
        Layout.fillWidth: true
        Layout.topMargin: 16
        visible: seite.tab !== stilTafel.aufraeumenTab
        spacing: 14

        Repeater {
            model: 3
            delegate: StilKarte {
                objectName: "karte" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 10
                Layout.alignment: Qt.AlignTop
                tab: seite.tab
                auswahl: tabWahl
                tafel: stilTafel
            }
        }
    }

    ColumnLayout {
        objectName: "aufraeumen"
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: seite.tab === stilTafel.aufraeumenTab
        spacing: 10

        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Auto-Aufräumen"
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Heft.tinte
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: beta.implicitWidth + 14
                implicitHeight: beta.implicitHeight + 6
                radius: height / 2
                color: Heft.fliederHell
                Text {
                    id: beta
                    anchors.centerIn: parent
                    text: "Beta"
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: Heft.flieder
                }
            }
        }
        Repeater {
            model: stilTafel.schalter
            delegate: StilSchalterZeile {
                required property var modelData
                required property int index
                objectName: "schalter" + index
                Layout.fillWidth: true
                titel: modelData.titel
                sub: modelData.sub
                schluessel: modelData.schluessel
            }
        }
    }
}

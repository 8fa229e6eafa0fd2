import QtQuick
import QtQuick.Layouts
import Velmora.Shell
import Velmora.Hub
import Velmora.Personalisation

// One style card of a category tab: its name written in its own style, what it does, an example
// sentence as a speech bubble and the avatar. Selected while the tab's key holds its index; a
// click writes the index under that key at once.
Rectangle {
    id: karte
    required property int index
    required property int tab
    /// The tab's key, through the kit's front of the user defaults.
    required property Vorgabe auswahl
    required property StilModell tafel
    readonly property var daten: tafel.karte(tab, index)
    readonly property string beispiel: daten.beispiel
    readonly property bool gewaehlt: Number(auswahl.wert) === index

    implicitHeight: Math.max(240, spalte.implicitHeight + 32)
    radius: 14
    color: "white"
    border.width: gewaehlt ? 1.5 : 1
    border.color: gewaehlt ? Heft.flieder : Heft.linie

    MouseArea {
        objectName: "kartenFlaeche"
        anchors.fill: parent
        onClicked: karte.auswahl.wert = karte.index
    }

    ColumnLayout {
        id: spalte
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 4

        // Both lines break within the card when it is narrow (the hub at its smallest).
        Text {
            objectName: "name"
            Layout.fillWidth: true
            text: karte.daten.name
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Heft.tinte
        }
        Text {
            objectName: "beschreibung"
            Layout.fillWidth: true
            text: karte.daten.beschreibung
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(11.5)
            color: Heft.tinte2
        }
        // The bubble hugs the leading edge.
        Rectangle {
            Layout.topMargin: 14
            Layout.maximumWidth: spalte.width
            implicitWidth: Math.min(spalte.width, satz.implicitWidth + 24)
            implicitHeight: satz.implicitHeight + 24
            radius: 10
            color: Qt.rgba(0xF1 / 255, 0xEE / 255, 1, 0.6)

            Text {
                id: satz
                objectName: "beispiel"
                anchors.fill: parent
                anchors.margins: 12
                text: karte.beispiel
                wrapMode: Text.Wrap
                font.pixelSize: 12
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(metrik.lineSpacing) + 3
                color: Heft.tinte

                FontMetrics {
                    id: metrik
                    font.pixelSize: 12
                }
            }
        }
        Rectangle {
            Layout.alignment: Qt.AlignRight
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: karte.daten.fuellung

            Text {
                anchors.centerIn: parent
                text: "S"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: karte.daten.weisserBuchstabe ? "white" : Heft.tinte
            }
        }
    }
}

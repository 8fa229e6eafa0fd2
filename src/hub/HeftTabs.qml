import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// Text tabs over a hairline: one tab per title, the chosen one (`auswahl`) semibold in ink with the
// one underline below it, which glides to a tab when it is pressed. Pressing a tab writes its index
// to `auswahl`; an index outside the titles, or a tab whose title is empty, underlines none. The
// hairline spans the whole width.
Item {
    id: tabs
    /// The tabs' titles, in their order.
    property var titel: []
    /// The chosen tab's index.
    property int auswahl: 0
    implicitWidth: reihe.implicitWidth
    // Without titles, the hairline alone.
    implicitHeight: Math.max(reihe.implicitHeight, 1)

    QtObject {
        id: intern
        // The tab under the underline, none when `auswahl` names no tab.
        property Item ziel: null
        // The underline glides once a tab was pressed; before, it stands where the first layout puts it.
        property bool gleitet: false

        function zielen() {
            ziel = tabs.auswahl >= 0 && tabs.auswahl < wiederholer.count ? wiederholer.itemAt(tabs.auswahl) : null
        }
    }
    onAuswahlChanged: intern.zielen()

    Rectangle {
        objectName: "haarlinie"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Heft.linie
    }

    Row {
        id: reihe
        spacing: 22

        Repeater {
            id: wiederholer
            model: tabs.titel
            onItemAdded: intern.zielen()
            onItemRemoved: intern.zielen()

            delegate: T.AbstractButton {
                id: tab
                required property int index
                required property string modelData
                readonly property bool gewaehlt: index === tabs.auswahl
                objectName: "tab" + tab.index
                text: modelData
                font.pixelSize: 13
                font.weight: gewaehlt ? Font.DemiBold : Font.Normal
                // The title, 7 apart from a strip as high as the underline, which every tab keeps.
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight + 7 + 2
                onClicked: {
                    intern.gleitet = true
                    tabs.auswahl = tab.index
                }

                contentItem: Text {
                    objectName: "titel"
                    verticalAlignment: Text.AlignTop
                    text: tab.text
                    textFormat: Text.PlainText
                    font: tab.font
                    color: tab.gewaehlt ? Heft.tinte : Heft.tinte2
                }
            }
        }
    }

    Rectangle {
        id: strich
        objectName: "strich"
        // A tab without a title shows nothing to stand under.
        visible: intern.ziel !== null && intern.ziel.text !== ""
        x: intern.ziel ? reihe.x + intern.ziel.x : 0
        y: intern.ziel ? reihe.y + intern.ziel.y + intern.ziel.height - height : 0
        width: intern.ziel ? intern.ziel.width : 0
        height: 2
        color: Heft.tinte

        Behavior on x {
            enabled: intern.gleitet
            Feder { antwort: 0.32; daempfungsanteil: 0.85 }
        }
        Behavior on width {
            enabled: intern.gleitet
            Feder { antwort: 0.32; daempfungsanteil: 0.85 }
        }
    }
}

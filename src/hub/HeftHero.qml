import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// A page's dismissible intro card: a serif headline with an italic middle run, a text and a row of
// chips on a dark gradient. Its close button hides it for good: the choice is stored under
// "hero.zu." + `merkmal`, and a card whose key holds true is never shown again and takes no space.
Item {
    id: hero
    /// The page's key in the user defaults ("woerterbuch", "bausteine").
    property string merkmal
    property string satzNormal
    property string satzKursiv
    property string satzRest
    property string text
    /// The chips, in their order, in rows under the text that break at the card's edge.
    default property alias chips: chipReihe.data
    /// Closed: the card shows nothing.
    readonly property bool zu: intern.geschlossen || String(gespeichert.wert) === "true"

    implicitWidth: spalte.implicitWidth + 2 * 24
    implicitHeight: (spalte.implicitHeight + 2 * 24) * intern.anteil
    visible: intern.anteil > 0
    opacity: intern.anteil
    clip: intern.anteil < 1

    Vorgabe {
        id: gespeichert
        schluessel: "hero.zu." + hero.merkmal
        standard: false
    }

    QtObject {
        id: intern
        // Closed by its button here, whether or not the store could keep it.
        property bool geschlossen: false
        // How much of the card is shown: 1 open, 0 closed; it fades and folds away when closed.
        property real anteil: hero.zu ? 0 : 1

        Behavior on anteil {
            NumberAnimation { duration: 350; easing.type: Easing.InOutQuad }
        }

        // The runs as styled text: the middle one italic, all three plain text.
        function maskiert(satz) {
            return satz.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }
    }

    Rundform {
        objectName: "grund"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: spalte.implicitHeight + 2 * 24
        radius: 14
        von: "#3A2E24"
        bis: "#1E1A16"
    }

    Column {
        id: spalte
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        Text {
            objectName: "satz"
            width: parent.width
            text: intern.maskiert(hero.satzNormal) + "<i>" + intern.maskiert(hero.satzKursiv) + "</i>"
                  + intern.maskiert(hero.satzRest)
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font.family: Heft.serif
            font.pixelSize: 24
            font.weight: Font.Medium
            color: "white"
        }
        Text {
            objectName: "text"
            width: Math.min(620, parent.width)
            text: hero.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(12.5)
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.ceil(metrik.lineSpacing) + 3
            color: Qt.rgba(1, 1, 1, 0.85)

            FontMetrics {
                id: metrik
                font.pixelSize: Math.round(12.5)
            }
        }
        Flow {
            id: chipReihe
            width: parent.width
            spacing: 8
        }
    }

    // The close button, 10 from the card's top and right edges.
    T.AbstractButton {
        id: schliessKnopf
        objectName: "schliessen"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        implicitWidth: 24
        implicitHeight: 24
        onClicked: {
            intern.geschlossen = true
            gespeichert.wert = true
        }

        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.15)

            Fokusring {
                an: schliessKnopf.visualFocus
                rundung: parent.radius
                farbe: "white"
            }
        }
        contentItem: Symbol {
            name: "xmark"
            size: 10
            bold: true
            color: Qt.rgba(1, 1, 1, 0.8)
        }
    }
}

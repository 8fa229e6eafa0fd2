import QtQuick
import Velmora.Shell

// The label of the light look's buttons: an optional symbol and the text, centred in what the
// button gives it.
Item {
    id: beschriftung
    property string symbol
    property string text
    property font font
    property color farbe
    implicitWidth: reihe.implicitWidth
    implicitHeight: reihe.implicitHeight

    Row {
        id: reihe
        anchors.centerIn: parent
        spacing: 6

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: beschriftung.symbol !== ""
            visible: active
            sourceComponent: Symbol {
                name: beschriftung.symbol
                size: beschriftung.font.pixelSize
                color: beschriftung.farbe
            }
        }
        Text {
            objectName: "beschriftung"
            anchors.verticalCenter: parent.verticalCenter
            text: beschriftung.text
            textFormat: Text.PlainText
            font: beschriftung.font
            color: beschriftung.farbe
        }
    }
}

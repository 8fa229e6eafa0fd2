import QtQuick
import QtQuick.Templates as T
import Velmora.Shell

// One button of the idle bar: a symbol on the bar's capsule, with a tooltip, unfolding in turn.
Aufklappen {
    id: knopf
    property string symbol
    property real symbolGroesse: 10
    property color symbolFarbe: Qt.rgba(1, 1, 1, 0.9)
    property string hilfe
    signal geklickt()

    T.AbstractButton {
        id: flaeche
        anchors.fill: parent
        onClicked: knopf.geklickt()
        background: Kapsel {}
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: knopf.symbol
                size: knopf.symbolGroesse
                bold: true
                color: knopf.symbolFarbe
            }
        }
        Hinweis { text: knopf.hilfe }
    }
}

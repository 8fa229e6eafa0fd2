import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// A plain button that is only a symbol (edit, delete, choose).
T.AbstractButton {
    id: knopf
    property string symbol
    property real groesse: 12
    property color farbe: Heft.tinte2
    implicitWidth: zeichen.implicitWidth + 4
    implicitHeight: zeichen.implicitHeight + 4
    opacity: down ? 0.6 : 1

    background: Item {
        Fokusring {
            an: knopf.visualFocus
            rundung: 4
            abstand: 2
            farbe: Heft.flieder
        }
    }

    contentItem: Symbol {
        id: zeichen
        name: knopf.symbol
        size: knopf.groesse
        color: knopf.farbe
    }
}

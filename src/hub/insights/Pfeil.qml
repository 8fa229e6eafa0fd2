import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// An arrow of the share cards: a bare chevron with a 34 × 34 hit area.
T.AbstractButton {
    id: pfeil
    property string symbol
    implicitWidth: 34
    implicitHeight: 34
    background: Item {
        Fokusring {
            an: pfeil.visualFocus
            rundung: 8
            abstand: 0
            farbe: Heft.flieder
        }
    }
    contentItem: Symbol {
        name: parent.symbol
        size: 15
        bold: true
        color: Heft.tinte
    }
}

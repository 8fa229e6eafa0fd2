import QtQuick
import QtQuick.Templates as T
import Velmora.Shell
import Velmora.Hub

// An arrow of the share cards: a bare chevron with a 34 × 34 hit area.
T.AbstractButton {
    property string symbol
    implicitWidth: 34
    implicitHeight: 34
    contentItem: Symbol {
        name: parent.symbol
        size: 15
        bold: true
        color: Heft.tinte
    }
}

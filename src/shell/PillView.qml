import QtQuick
import Velmora.Shell

// Stand-in until the pill is drawn: the size of a folded idle bar.
Item {
    required property SessionController session
    required property bool senkrecht
    required property LeistenAnzeige anzeige
    implicitWidth: senkrecht ? 24 : 40
    implicitHeight: senkrecht ? 40 : 24
}

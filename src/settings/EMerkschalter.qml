import QtQuick
import Velmora.Hub

// A switch kept as a loose setting: reads its key once, when built (the stored value as a switch
// when one is set, else `standard`), and writes only when the user flips it.
ESchalter {
    id: merk
    required property string schluessel
    required property bool standard

    Vorgabe {
        id: vorgabe
        schluessel: merk.schluessel
    }

    Component.onCompleted: checked = vorgabe.schalterOder(merk.standard)
    onToggled: vorgabe.wert = checked
}

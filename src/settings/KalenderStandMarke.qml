import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// The calendar's state in one word: a green check while reminders are on with access,
// "abgelehnt" without access, else "ausgeschaltet".
Item {
    id: marke
    required property AppState app

    implicitWidth: haken.visible ? haken.implicitWidth : wort.implicitWidth
    implicitHeight: Math.max(haken.implicitHeight, wort.implicitHeight)
    width: implicitWidth
    height: implicitHeight

    Kalenderschalter {
        id: schalter
        kalender: marke.app.kalender
    }
    readonly property string stand: schalter.marke

    Symbol {
        id: haken
        objectName: "haken"
        visible: marke.stand === "haken"
        name: "checkmark"
        size: 11
        bold: true
        color: Heft.gruen
    }
    Text {
        id: wort
        objectName: "standwort"
        visible: !haken.visible
        text: marke.stand
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Heft.tinte3
    }
}

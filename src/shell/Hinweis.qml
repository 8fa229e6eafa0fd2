import QtQuick
import Velmora.Shell

// A tooltip for the item it belongs to, shown after the pointer has rested on it for a moment.
HoverHandler {
    id: hinweis
    property string text
    property Timer verzoegerung: Timer {
        interval: 700
        onTriggered: Kurzhilfe.zeige(hinweis.parent, hinweis.text)
    }
    onHoveredChanged: {
        if (hovered) {
            verzoegerung.restart()
        } else {
            verzoegerung.stop()
            Kurzhilfe.verberge()
        }
    }
}

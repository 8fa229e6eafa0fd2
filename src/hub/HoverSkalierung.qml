import QtQuick
import Velmora.Shell

// Grows its one content item to 1.08 about its centre while the pointer is over it, with a spring.
// Its own size is the content's natural size and never changes, so neighbours never move.
Item {
    id: huelle
    /// The content, sized to fill the wrapper.
    default property Item inhalt
    /// The pointer is over the content.
    readonly property alias schwebt: zeiger.hovered
    implicitWidth: inhalt ? inhalt.implicitWidth : 0
    implicitHeight: inhalt ? inhalt.implicitHeight : 0

    onInhaltChanged: {
        if (inhalt) {
            inhalt.parent = koerper
            inhalt.anchors.fill = koerper
        }
    }

    Item {
        id: koerper
        objectName: "skaliert"
        anchors.fill: parent
        scale: huelle.schwebt ? 1.08 : 1

        Behavior on scale {
            Feder { antwort: 0.25; daempfungsanteil: 0.7 }
        }
    }

    HoverHandler {
        id: zeiger
    }
}

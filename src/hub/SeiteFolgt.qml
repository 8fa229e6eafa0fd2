import QtQuick
import QtQuick.Layouts
import Velmora.Hub

// The place of a page that is not built yet: its title and the "bald" badge.
HeftSeite {
    id: seite
    property string titel

    SeitenKopf {
        Layout.fillWidth: true

        HeftTitel {
            objectName: "seitentitel"
            text: seite.titel
        }
        BaldMarke {
            objectName: "bald"
        }
        Item {
            Layout.fillWidth: true
        }
    }
}

import QtQuick
import Velmora.Shell
import Velmora.Hub

// The rhythm grid: one column per week as far as the width allows, the current week at the right,
// Monday at the top; a day is the darker the more words it had among all days. Today is ringed;
// days to come keep their place but show nothing.
Item {
    id: raster
    objectName: "raster"
    required property var modell
    /// The cells, rebuilt when the model publishes or the width changes.
    readonly property var zellen: modell.stand, modell.raster(width)
    readonly property int spalten: zellen.length / 7

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Repeater {
            model: raster.spalten

            Column {
                id: woche
                required property int index
                spacing: 4

                Repeater {
                    model: 7

                    Rectangle {
                        id: zelle
                        required property int index
                        readonly property var tag: raster.zellen[woche.index * 7 + index]
                        objectName: "zelle_" + woche.index + "_" + index
                        width: 14
                        height: 14
                        radius: 3.5
                        color: tag.zukunft ? "transparent"
                                           : tag.schatten < 0 ? Heft.feld
                                                              : Qt.rgba(0x8A / 255, 0x7B / 255, 0xF0 / 255, tag.schatten)
                        border.width: tag.heute ? 1.2 : 0
                        border.color: Qt.rgba(0x16 / 255, 0x16 / 255, 0x16 / 255, 0.55)

                        Hinweis {
                            text: zelle.tag.tipp
                        }
                    }
                }
            }
        }
    }
}

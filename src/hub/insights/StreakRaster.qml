import QtQuick
import Velmora.Hub

// The last 140 days, 20 columns of seven, oldest top left, today bottom right; a day with a
// dictation is green.
Row {
    id: raster
    objectName: "streakRaster"
    /// 140 flags, column by column.
    property var tage: []
    /// The grid stands on a dark fill.
    property bool dunkel: false
    spacing: 3

    Repeater {
        model: 20
        Column {
            id: spalte
            required property int index
            spacing: 3
            Repeater {
                model: 7
                Rectangle {
                    required property int index
                    objectName: "tag_" + (spalte.index * 7 + index)
                    width: 11
                    height: 11
                    radius: 2
                    color: raster.tage[spalte.index * 7 + index] ? Heft.gruen
                                                                 : raster.dunkel ? Qt.rgba(1, 1, 1, 0.25) : "#EBE8E0"
                }
            }
        }
    }
}

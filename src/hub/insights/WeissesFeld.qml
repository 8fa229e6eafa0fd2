import QtQuick
import QtQuick.Layouts

// The white panel of a share card's content: rounded 12, the content centred across the full width
// and padded by `polster` above and below (and at the sides).
Rectangle {
    id: feld
    /// The padding around the content.
    property real polster: 14
    default property alias inhalt: platz.data
    Layout.fillWidth: true
    implicitHeight: platz.childrenRect.height + 2 * polster
    radius: 12
    color: "white"

    Item {
        id: platz
        x: feld.polster
        y: feld.polster
        width: feld.width - 2 * feld.polster
        height: childrenRect.height
    }
}

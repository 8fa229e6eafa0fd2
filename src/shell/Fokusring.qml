import QtQuick

// The ring that shows where the keyboard is: drawn a little outside its control while the control
// holds the focus it got from the keyboard (Tab, Shift+Tab), never after a click. Both looks use it,
// each in its own accent; it fills its parent, the control's background.
Rectangle {
    /// Whether it shows: the control's `visualFocus`.
    property bool an: false
    /// The control's own corner radius, which the ring follows at its distance.
    property real rundung: 0
    property real abstand: 3
    property color farbe: "#8A7BF0"

    objectName: "fokusring"
    anchors.fill: parent
    anchors.margins: -abstand
    radius: rundung > 0 ? rundung + abstand : 0
    color: "transparent"
    border.width: 2
    border.color: farbe
    visible: an
}

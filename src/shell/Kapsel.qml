import QtQuick
import Velmora.Shell

// The capsule behind the pill's content and behind the idle bar's grip and buttons: part of the
// overlay's opaque body.
Rectangle {
    radius: Math.min(width, height) / 2
    Umriss.radius: radius
    color: Qt.rgba(0x0B / 255, 0x0D / 255, 0x13 / 255, 0.97)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)
}

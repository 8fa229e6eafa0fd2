import QtQuick
import Velmora.Hub

// The title of an insights card: serif, 19, semibold, in ink.
Text {
    textFormat: Text.PlainText
    font.family: Heft.serif
    font.pixelSize: 19
    font.weight: Font.DemiBold
    color: Heft.tinte
}

import QtQuick
import QtQuick.Controls.Basic
import Velmora.Hub

// A settings picker without a label: entries of `text` and `wert`, the one whose `wert` equals
// `gewaehlt` shown (none when no entry matches). `gewaehlt(wert)` is the user's choice.
ComboBox {
    id: wahl
    /// The entries: objects with `text` and `wert`.
    property var eintraege: []
    property var aktuell
    signal gewaehltWert(var wert)

    model: eintraege
    textRole: "text"
    valueRole: "wert"
    currentIndex: {
        for (let i = 0; i < eintraege.length; ++i) {
            if (eintraege[i].wert === aktuell)
                return i
        }
        return -1
    }
    displayText: currentIndex < 0 ? "" : eintraege[currentIndex].text
    font.pixelSize: Math.round(12.5)
    implicitHeight: 28
    leftPadding: 10
    rightPadding: 24
    onActivated: (index) => wahl.gewaehltWert(eintraege[index].wert)

    background: Rectangle {
        radius: 7
        color: "white"
        border.color: Heft.linie
        opacity: wahl.enabled ? 1 : 0.6
    }
    indicator: Text {
        x: wahl.width - width - 9
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        font.pixelSize: 11
        color: wahl.enabled ? Heft.tinte2 : Heft.tinte3
    }
    contentItem: Text {
        text: wahl.displayText
        textFormat: Text.PlainText
        font: wahl.font
        color: wahl.enabled ? Heft.tinte : Heft.tinte3
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}

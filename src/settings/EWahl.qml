import QtQuick
import QtQuick.Controls.Basic
import Velmora.Hub

// A settings picker without a label: entries of `text` and `wert`, the one whose `wert` equals
// `gewaehlt` shown (none when no entry matches). `gewaehlt(wert)` is the user's choice. It is as wide
// as the page asks (`breite`), wider when its longest entry would not fit.
ComboBox {
    id: wahl
    /// The entries: objects with `text` and `wert`.
    property var eintraege: []
    /// The width the page gives it.
    property real breite: 120
    readonly property real passend: {
        let breitester = 0
        for (const eintrag of eintraege)
            breitester = Math.max(breitester, metrik.advanceWidth(eintrag.text))
        return Math.ceil(breitester) + leftPadding + rightPadding
    }
    width: Math.max(breite, passend)

    FontMetrics {
        id: metrik
        font: wahl.font
    }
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

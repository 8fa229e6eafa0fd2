import QtQuick

// A step's title: the serif design at 30 points, the stressed part in italics and lilac.
Text {
    id: titel
    property string satz
    property string betont
    property bool dunkel: false
    readonly property int stelle: betont.length > 0 ? satz.indexOf(betont) : -1

    function roh(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    // The wizard's own fixed texts, escaped before they are styled.
    text: stelle < 0 ? roh(satz)
                     : roh(satz.substring(0, stelle)) + "<i><font color=\"" + Blatt.flieder + "\">" + roh(betont)
                       + "</font></i>" + roh(satz.substring(stelle + betont.length))
    textFormat: Text.StyledText
    font.family: Blatt.serif
    font.pixelSize: 30
    font.weight: Font.DemiBold
    color: dunkel ? "white" : Blatt.tinte
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
}

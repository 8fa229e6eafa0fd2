import QtQuick
import Velmora.Hub

// One settings row: title (with the "bald" badge when the feature is coming), the hint below it,
// and the control at the right end.
Item {
    id: zeile
    required property string titel
    property string sub
    property bool bald: false
    /// The control at the right end.
    default property alias rechts: ende.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(texte.implicitHeight, ende.childrenRect.height) + 28

    Column {
        id: texte
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, zeile.width - 36 - 12 - ende.childrenRect.width)
        spacing: 3
        Row {
            spacing: 7
            Text {
                objectName: "zeilentitel"
                // What a screen reader reads.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                text: zeile.titel
                textFormat: Text.PlainText
                font.pixelSize: Math.round(13.5)
                font.weight: Font.Medium
                color: Heft.tinte
            }
            BaldMarke {
                visible: zeile.bald
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            objectName: "hinweis"
            // What a screen reader reads.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            visible: zeile.sub !== ""
            width: parent.width
            text: zeile.sub
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            lineHeightMode: Text.FixedHeight
            lineHeight: 17
            color: Heft.tinte2
        }
    }
    Item {
        id: ende
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}

import QtQuick
import Velmora.Shell

// Stand-in until the agent's answer is drawn: a small dark card of the answer panel's size.
Rectangle {
    required property SessionController session
    required property string agentKeyLabel
    implicitWidth: 400
    implicitHeight: 300
    radius: 16
    color: "#1c1c1e"
}

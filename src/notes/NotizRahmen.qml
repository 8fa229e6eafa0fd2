import QtQuick
import Velmora.Shell
import Velmora.Hub

// The frame of a note view, in a window of its own or as a sheet over the hub: the paper
// background, saving whenever the view leaves the screen, and the back action (the back button,
// Escape) that saves and asks the host to close. `modell` offers gezeigt(), verlassen(). A focus
// scope: the window or sheet that gives it the keyboard hands it on to the field the view chose.
FocusScope {
    id: rahmen
    required property QtObject modell
    /// The view asks its host to close it (a window of its own; a sheet closes itself).
    signal schliessen()

    focus: true

    /// Saves and closes: what the back button and Escape do.
    function zurueck() {
        rahmen.modell.verlassen()
        rahmen.schliessen()
    }

    readonly property bool aufDemSchirm: visible && Window.window !== null && Window.window.visible
    onAufDemSchirmChanged: aufDemSchirm ? modell.gezeigt() : modell.verlassen()
    Component.onCompleted: if (aufDemSchirm) modell.gezeigt()
    Keys.onEscapePressed: zurueck()

    Rectangle {
        anchors.fill: parent
        color: Heft.grund
    }
}

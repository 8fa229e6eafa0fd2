import QtQuick
import Velmora.Shell

// The content of the pill panel: what the dictation session is doing, in a dark capsule; between
// takes the idle bar instead. It draws the session's state and calls its operations, nothing more.
Item {
    id: pill
    required property SessionController session
    // Only the idle bar turns vertical; every other content stays a row.
    required property bool senkrecht
    required property LeistenAnzeige anzeige
    // The shared meeting note-taker, once there is one.
    property var schreiber: null
    // The pointer is over the pill.
    property bool hovering: false
    // Whether the contents of a take exist while the bar rests. The program's start leaves them
    // out until the bar is on the screen; a take before that makes them at once.
    property bool mitInhalten: true

    readonly property string art: session.state.art
    readonly property bool ruhend: art === "idle" || art === "agentResult"
    // Which content shows; a change of it lets the new content spring in.
    readonly property string inhaltsart: {
        if (art === "recording")
            return session.confirmingCancel ? "abbruch" : "aufnahme"
        return ruhend ? "leiste" : art
    }

    implicitWidth: ruhend ? leiste.implicitWidth : inhalt.implicitWidth + 24
    implicitHeight: ruhend ? leiste.implicitHeight : inhalt.implicitHeight + 12

    HoverHandler {
        onHoveredChanged: pill.hovering = hovered
    }

    // The content shown before, to pick the spring of a change.
    property string vorher: inhaltsart
    onInhaltsartChanged: {
        // The cancel confirmation comes and goes with a quicker spring than a change of state.
        const abbruch = inhaltsart === "abbruch" || vorher === "abbruch"
        auftrittDeckkraft.antwort = auftrittGroesse.antwort = abbruch ? 0.25 : 0.3
        auftrittDeckkraft.daempfungsanteil = auftrittGroesse.daempfungsanteil = abbruch ? 0.85 : 0.8
        vorher = inhaltsart
        auftritt.restart()
    }

    ParallelAnimation {
        id: auftritt
        Feder { id: auftrittDeckkraft; target: buehne; property: "opacity"; from: 0; to: 1 }
        Feder { id: auftrittGroesse; target: buehne; property: "scale"; from: 0.92; to: 1 }
    }

    Item {
        id: buehne
        objectName: "buehne"
        anchors.fill: parent

        Kapsel {
            objectName: "kapsel"
            anchors.fill: parent
            visible: !pill.ruhend
        }

        LeisteRuhe {
            id: leiste
            objectName: "leiste"
            anchors.centerIn: parent
            visible: pill.ruhend
            session: pill.session
            senkrecht: pill.senkrecht
            anzeige: pill.anzeige
            schreiber: pill.schreiber
            mitKnoepfen: pill.mitInhalten
        }

        // A file of its own, so that the start compiles neither it nor the controls it uses before
        // the idle bar is on the screen.
        Loader {
            id: inhalt
            anchors.centerIn: parent
            visible: !pill.ruhend
            active: pill.mitInhalten || !pill.ruhend
            Component.onCompleted: setSource("PillInhalte.qml", {
                session: pill.session,
                inhaltsart: pill.inhaltsart,
                hovering: pill.hovering
            })
            onLoaded: {
                item.inhaltsart = Qt.binding(() => pill.inhaltsart)
                item.hovering = Qt.binding(() => pill.hovering)
            }
        }
    }
}

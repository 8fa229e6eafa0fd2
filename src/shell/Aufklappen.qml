import QtQuick
import Velmora.Shell

// Something the idle bar unfolds: while `gezeigt` it grows in, `nr` × 35 ms after the bar opened,
// with a spring; when the bar folds it shrinks away within 0.14 s. It keeps its place in the
// layout while `platz` (its panel has room for it), else until it has gone.
Item {
    id: aufklappen
    required property int nr
    property bool gezeigt: false
    property bool platz: false
    // 0 = folded away, 1 = fully shown.
    property real anteil: 0

    // Whether it shows, whatever its parent does (`visible` says whether it is seen).
    readonly property bool da: gezeigt || platz || anteil > 0
    visible: da
    // Folded away but keeping its place, it takes no clicks.
    enabled: gezeigt || anteil > 0
    scale: 0.55 + 0.45 * anteil
    opacity: Math.max(0, Math.min(1, anteil))

    states: State {
        name: "gezeigt"
        when: aufklappen.gezeigt
        PropertyChanges { target: aufklappen; anteil: 1 }
    }
    transitions: [
        Transition {
            to: "gezeigt"
            SequentialAnimation {
                PauseAnimation { duration: aufklappen.nr * 35 }
                Feder { property: "anteil"; antwort: 0.34; daempfungsanteil: 0.72 }
            }
        },
        Transition {
            from: "gezeigt"
            NumberAnimation { property: "anteil"; duration: 140; easing.type: Easing.InQuad }
        }
    ]
}

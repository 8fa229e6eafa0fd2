import QtQuick
import Velmora.Shell

// A spring given as the desktop toolkits give it: its response in seconds and its damping fraction
// (1 = no overshoot).
SpringAnimation {
    property real antwort: 0.3
    property real daempfungsanteil: 0.8
    spring: Takt.federKraft(antwort, daempfungsanteil)
    damping: Takt.federDaempfung(antwort, daempfungsanteil)
    epsilon: 0.002
}

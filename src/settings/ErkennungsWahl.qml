import QtQuick
import Velmora.Shell
import Velmora.Hub
import Velmora.Settings

// On the computer or in the cloud: the recognition choice of the general and the data page, and
// what it does for the chosen language, for its row's hint.
EWahl {
    id: wahlfeld
    required property AppState app
    /// Where speech in the chosen language is recognised; empty until the installed models were
    /// looked at.
    readonly property string weg: erkennungsweg.hinweis
    /// The row's hint: its own sentence, then where speech is recognised.
    function zeile(satz) {
        return weg === "" ? satz : satz + "\n" + weg
    }
    objectName: "erkennungswahl"
    breite: 150
    eintraege: [{ text: "Auf dem Rechner", wert: "lokal" }, { text: "Cloud", wert: "cloud" }]
    aktuell: app.config.erkennung
    onGewaehltWert: (wert) => app.setzeFeld("erkennung", wert)

    Erkennungsweg {
        id: erkennungsweg
        sprache: wahlfeld.app.config.language
        wahl: wahlfeld.app.config.erkennung
    }
}

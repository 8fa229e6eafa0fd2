import QtQuick
import Velmora.Shell
import Velmora.Settings

// On the computer or in the cloud: the recognition choice of the general and the data page.
EWahl {
    required property AppState app
    objectName: "erkennungswahl"
    breite: 150
    eintraege: [{ text: "Auf dem Rechner", wert: "lokal" }, { text: "Cloud", wert: "cloud" }]
    aktuell: app.config.erkennung
    onGewaehltWert: (wert) => app.setzeFeld("erkennung", wert)
}

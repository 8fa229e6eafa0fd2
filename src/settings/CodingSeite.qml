import QtQuick
import Velmora.Hub
import Velmora.Settings

// "Coding": how dictation into editors and terminals writes identifiers and file names.
Column {
    width: parent ? parent.width : 600

    EinstellungsGruppe {
        topPadding: 0
        EZeile {
            titel: "Variablen-Erkennung"
            sub: "In Editoren und Terminals: „user id” wird zu `userId`, keine Leerzeichen in Bezeichnern"
            EMerkschalter { schluessel: "coding.variablen"; standard: true }
        }
        ETrenner {}
        EZeile {
            titel: "Datei-Namen erkennen"
            sub: "„index punkt t s x” wird zu `index.tsx` — in Rückstrichen"
            EMerkschalter { schluessel: "coding.dateien"; standard: true }
        }
    }
}

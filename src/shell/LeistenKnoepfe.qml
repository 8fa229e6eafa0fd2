import QtQuick
import Velmora.Shell

// The idle bar's buttons for a hands-free dictation, the meeting note-taker and the scratch notes,
// unfolding while the pointer is over the bar. The bar loads them once it is on the screen.
Grid {
    id: knoepfe
    required property SessionController session
    required property bool senkrecht
    required property LeistenAnzeige anzeige
    // The meeting note-taker records: the meeting button turns red.
    property bool schreibt: false
    // Whether a button shows, whether or not the bar shows this grid yet.
    readonly property bool sichtbar: diktat.da || meeting.da || zettel.da

    spacing: 5
    rows: knoepfe.senkrecht ? -1 : 1
    columns: knoepfe.senkrecht ? 1 : -1
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    LeistenKnopf {
        id: diktat
        objectName: "diktatKnopf"
        nr: 0
        gezeigt: knoepfe.anzeige.offen
        platz: knoepfe.anzeige.raum
        width: knoepfe.senkrecht ? 22 : 44
        height: knoepfe.senkrecht ? 44 : 22
        symbol: "mic.fill"
        symbolGroesse: 10
        hilfe: "Diktat starten"
        onGeklickt: PillAktionen.diktatStarten(knoepfe.session)
    }

    LeistenKnopf {
        id: meeting
        objectName: "meetingKnopf"
        nr: 1
        gezeigt: knoepfe.anzeige.offen
        platz: knoepfe.anzeige.raum
        width: 22
        height: 22
        symbol: "record.circle"
        symbolGroesse: 11
        symbolFarbe: knoepfe.schreibt ? "#FF6057" : Qt.rgba(1, 1, 1, 0.9)
        hilfe: knoepfe.schreibt ? "Mitschreiber läuft — Notiz öffnen" : "Mitschreiber starten"
        onGeklickt: PillAktionen.meetingNotiz()
    }

    LeistenKnopf {
        id: zettel
        objectName: "zettelKnopf"
        nr: 2
        gezeigt: knoepfe.anzeige.offen && PillVorgaben.zettelInLeiste
        platz: knoepfe.anzeige.raum && PillVorgaben.zettelInLeiste
        width: 22
        height: 22
        symbol: "note.text"
        symbolGroesse: 10
        hilfe: "Notizzettel"
        onGeklickt: PillAktionen.zettel()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Velmora.Shell
import Velmora.Hub

// The hub: the sidebar, a hairline, and the page area with the page shown and the header buttons
// at its top right. A page is built anew on every visit, with what the hub hands it.
Rectangle {
    id: hub

    required property AppState app
    /// The page shown, by its raw value.
    property string seite: "diktat"

    signal einstellungenGewuenscht()
    signal uebungGewuenscht()

    implicitWidth: 1080
    implicitHeight: 700
    color: Heft.grund

    HubKonto {
        id: konto
    }

    // The account is loaded each time the window shows, and its request dropped when it hides.
    readonly property bool sichtbar: Window.window !== null && Window.window.visible
    onSichtbarChanged: sichtbar ? konto.laden() : konto.abbrechen()

    Row {
        anchors.fill: parent

        HubLeiste {
            id: leiste
            objectName: "leiste"
            width: 224
            height: parent.height
            seite: hub.seite
            abzeichen: konto.abzeichen
            onSeiteGewaehlt: (gewaehlt) => hub.seite = gewaehlt
            onEinstellungenGewuenscht: hub.einstellungenGewuenscht()
            // Without an address or a browser, the error card says so.
            onWebSeiteGewuenscht: (pfad) => hub.app.webSeiteOeffnen(pfad)
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Heft.linie
        }
        Item {
            id: bereich
            objectName: "seitenbereich"
            width: parent.width - leiste.width - 1
            height: parent.height
            clip: true

            StackView {
                id: stapel
                objectName: "stapel"
                anchors.fill: parent
                // The new page fades in rising 8 points; the old one fades where it is.
                replaceEnter: Transition {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
                    NumberAnimation { property: "y"; from: 8; to: 0; duration: 320; easing.type: Easing.OutCubic }
                }
                replaceExit: Transition {
                    NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 320; easing.type: Easing.OutCubic }
                }
            }

            // While the page is scrolled, its content passes under a band of the ground behind the
            // header buttons, with a hairline, never under the bare buttons; the page's scroll bar
            // stays free.
            Rectangle {
                objectName: "kopfGrund"
                readonly property bool gerollt: stapel.currentItem !== null
                                                && stapel.currentItem.atYBeginning === false
                width: parent.width - 12
                height: kopf.y + kopf.height + 12
                color: Heft.grund
                visible: gerollt

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Heft.linie
                }
            }

            HubKopfKnoepfe {
                id: kopf
                objectName: "kopf"
                anchors.top: parent.top
                anchors.topMargin: 34
                anchors.right: parent.right
                anchors.rightMargin: 16
                store: hub.app.store
                onEinstellungenGewuenscht: hub.einstellungenGewuenscht()
            }
        }
    }

    onSeiteChanged: zeigen()
    Component.onCompleted: zeigen()

    /// What the hub hands the page `name`, by the names the page's view asks for.
    function argumente(name) {
        const werte = {
            app: hub.app,
            store: hub.app.store,
            ablage: HubSeiten.notizAblage(),
            // Made only for the page that asks for it.
            get schreiber() { return HubSeiten.notizSchreiber() },
            kalender: hub.app.kalender,
            oeffneUebung: function() { hub.uebungGewuenscht() },
        }
        const ergebnis = {}
        for (const schluessel of HubSeiten.argumente(name))
            ergebnis[schluessel] = werte[schluessel]
        return ergebnis
    }

    /// The page built last; choosing it again changes nothing.
    property string gezeigt

    function zeigen() {
        if (gezeigt === seite)
            return
        gezeigt = seite
        const gebaut = HubSeiten.ansichtVorhanden(seite)
        const adresse = gebaut ? HubSeiten.ansicht(seite) : Qt.resolvedUrl("SeiteFolgt.qml")
        const eigenschaften = gebaut ? argumente(seite) : { titel: HubSeiten.titel(seite) }
        if (stapel.depth === 0)
            stapel.push(adresse, eigenschaften, StackView.Immediate)
        else
            stapel.replace(adresse, eigenschaften)
    }
}

import QtQuick
import Velmora.Shell

// The update dialog's content: what the self-update says (looking, up to date, the offer, loading,
// installed, or why it failed) and the one step the user can take now.
Rectangle {
    id: ansicht
    required property Aktualisierung aktualisierung
    signal schliessen()

    readonly property int zustand: aktualisierung.zustand

    implicitWidth: 440
    implicitHeight: 190
    color: Theme.bg

    Row {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14

        NufoLogo {
            id: logo
            size: 36
        }
        Column {
            width: parent.width - logo.width - parent.spacing
            spacing: 6
            Text {
                objectName: "titel"
                text: {
                    switch (ansicht.zustand) {
                    case Aktualisierung.Angebot:
                        return "Neue Version verfügbar"
                    case Aktualisierung.Bereit:
                        return "Update installiert"
                    case Aktualisierung.Fehler:
                        return "Update nicht möglich"
                    default:
                        return "Velmora aktualisieren"
                    }
                }
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: true
                color: Theme.textPrimary
            }
            Text {
                objectName: "text"
                width: parent.width
                text: ansicht.aktualisierung.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                lineHeight: 1.2
                color: ansicht.zustand === Aktualisierung.Fehler ? Theme.danger : Theme.textDim
            }
            Text {
                visible: ansicht.zustand === Aktualisierung.Angebot
                width: parent.width
                text: "Velmora lädt die neue Fassung herunter, prüft ihre Signatur und ersetzt damit die alte."
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.textFaint
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 10

        GhostButton {
            objectName: "spaeter"
            visible: ansicht.zustand !== Aktualisierung.Laedt
            text: ansicht.zustand === Aktualisierung.Angebot || ansicht.zustand === Aktualisierung.Bereit
                  ? "Später" : "Schließen"
            onClicked: ansicht.schliessen()
        }
        GradientButton {
            objectName: "installieren"
            visible: ansicht.zustand === Aktualisierung.Angebot
            text: "Jetzt installieren"
            onClicked: ansicht.aktualisierung.installieren()
        }
        GradientButton {
            objectName: "neuStarten"
            visible: ansicht.zustand === Aktualisierung.Bereit
            text: "Neu starten"
            onClicked: ansicht.aktualisierung.neuStarten()
        }
    }
}

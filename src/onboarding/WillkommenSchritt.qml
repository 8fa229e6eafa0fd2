import QtQuick
import Velmora.Shell
import Velmora.Onboarding

// The welcome: the badge, the title, two sentences and "Los geht's" beside the carousel.
Row {
    id: schritt
    required property Einrichtung einrichtung
    spacing: 34

    Column {
        width: schritt.width - karussell.width - schritt.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 18
        NufoLogo {
            size: 54
        }
        SchrittTitel {
            width: parent.width
            satz: "Tippen war gestern."
            betont: "gestern."
            horizontalAlignment: Text.AlignLeft
        }
        Absatz {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: "Velmora verwandelt deine Stimme in fertigen Text — in jeder App, in der du gerade schreibst. Zwei Minuten Einrichtung, dann diktierst du dein erstes Stück."
        }
        Item {
            width: losGehts.width
            height: losGehts.height + 6
            HeftKnopf {
                id: losGehts
                objectName: "losGehts"
                y: 6
                text: "Los geht's"
                onClicked: schritt.einrichtung.weiter(Einrichtung.Anmelden)
            }
        }
    }
    WerbeKarussell {
        id: karussell
        width: 264
        height: 330
        anchors.verticalCenter: parent.verticalCenter
    }
}

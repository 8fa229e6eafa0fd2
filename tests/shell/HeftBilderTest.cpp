// Pictures of the light design kit, every component on the light ground, for people to look at: PNG
// files in the folder named by VELMORA_BILDER, else in the build folder's "bilder". The desktop's
// palette is dark meanwhile, and none of it may show through.
#include "Bilder.h"
#include "Buehne.h"

#include "core/UserDefaults.h"
#include "shell/Ansichten.h"
#include "support/TempHome.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The view as drawn, with a margin, as `name`.png.
void aufnehmen(Buehne& buehne, const QString& name)
{
    const QImage bild = buehne.bild();
    const qreal dpr = bild.devicePixelRatio();
    const QRectF rahmen = QRectF(buehne.bereich()).adjusted(-8, -8, 8, 8);
    const QRect pixel(QPoint(qRound(rahmen.left() * dpr), qRound(rahmen.top() * dpr)),
                      QSize(qRound(rahmen.width() * dpr), qRound(rahmen.height() * dpr)));
    bilder::speichere(bild.copy(pixel), name);
}

/// A dark desktop palette while it lives.
class DunklePalette
{
public:
    DunklePalette()
        : m_vorher(QGuiApplication::palette())
    {
        QPalette dunkel;
        for (const auto rolle : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Mid, QPalette::Dark})
            dunkel.setColor(rolle, QColor(0x20, 0x20, 0x24));
        for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dunkel.setColor(rolle, QColor(0xF0, 0xF0, 0xF0));
        QGuiApplication::setPalette(dunkel);
    }
    ~DunklePalette() { QGuiApplication::setPalette(m_vorher); }

private:
    QPalette m_vorher;
};

constexpr auto galerie = R"(
import QtQuick
import QtQuick.Layouts
import Velmora.Hub

Rectangle {
    implicitWidth: 760
    implicitHeight: spalte.implicitHeight + 48
    color: Heft.grund

    ColumnLayout {
        id: spalte
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 18

        RowLayout {
            spacing: 10
            HeftTitel { text: "Wörterbuch" }
            HeftTitel { text: "Stil"; beta: true }
            BaldMarke {}
        }
        HeftTabs {
            Layout.fillWidth: true
            titel: ["Alle", "Eigene", "Vorschläge"]
            auswahl: 1
        }
        RowLayout {
            spacing: 10
            HeftPrimaer { text: "Neue Notiz"; symbol: "plus" }
            HeftPrimaer { text: "Speichern"; down: true }
            HeftSekundaer { text: "Rundgang starten"; symbol: "play.circle" }
            HeftSekundaer { text: "Alle löschen"; destruktiv: true }
            HeftSekundaer { text: "Gedrückt"; down: true }
        }
        RowLayout {
            spacing: 10
            HeftTaste { text: "Strg" }
            HeftTaste { text: "Alt" }
            HeftTaste { text: "Leertaste" }
            HoverSkalierung {
                HeftKarte {
                    padding: 8
                    Text { text: "wächst beim Zeigen"; font.pixelSize: 12; color: Heft.tinte2 }
                }
            }
        }
        HeftHero {
            Layout.fillWidth: true
            merkmal: "galerie"
            satzNormal: "Dein "
            satzKursiv: "eigenes"
            satzRest: " Wörterbuch"
            text: "Namen, Fachwörter und Abkürzungen, die das Diktat immer richtig schreiben soll. Velmora lernt sie aus deinen Korrekturen und schlägt neue vor."
            HeroChip { text: "Namen"; hell: true }
            HeroChip { text: "Fachwörter" }
            HeroChip { text: "Abkürzungen" }
        }
        HeftKarte {
            Layout.fillWidth: true
            padding: 20
            ColumnLayout {
                spacing: 6
                Text { text: "Eine Karte"; font.pixelSize: 14; font.weight: Font.DemiBold; color: Heft.tinte }
                Text { text: "mit Zweittext in Tinte 2"; font.pixelSize: 12; color: Heft.tinte2 }
                Text { text: "und blassem Text in Tinte 3"; font.pixelSize: 12; color: Heft.tinte3 }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: ["grund", "leiste", "karte", "feld", "tinte", "tinte2", "tinte3", "linie", "flieder",
                        "fliederHell", "gruen", "rot"]
                delegate: Rectangle {
                    required property string modelData
                    width: 52
                    height: 34
                    radius: 6
                    color: Heft[modelData]
                    border.width: 1
                    border.color: Heft.linie
                }
            }
        }
    }
}
)";

TEST(HeftBilder, TheKitAndAPageNotBuiltYet)
{
    const TempHome heim;
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    std::printf("Bilder in %s\n", qPrintable(bilder::ordner()));
    const DunklePalette dunkel;

    {
        Buehne buehne;
        QQmlComponent bauplan(&Ansichten::motor());
        bauplan.setData(galerie, QUrl(u"qrc:/Velmora/Hub/Galerie.qml"_s));
        ASSERT_TRUE(bauplan.isReady()) << bauplan.errorString().toStdString();
        auto* ansicht = qobject_cast<QQuickItem*>(bauplan.create());
        ASSERT_TRUE(ansicht) << bauplan.errorString().toStdString();
        // Its layouts give it its height, which the window makes room for.
        Ansichten::poliere(ansicht);
        buehne.zeige(ansicht);
        buehne.ordnen();
        aufnehmen(buehne, u"heft-galerie"_s);
    }
    {
        Buehne buehne;
        buehne.fenster().resize(724, 224);
        QQuickItem* seite = buehne.zeige(u"SeiteFolgt"_s, {{u"titel"_s, u"Einblicke"_s}}, u"Hub"_s);
        ASSERT_TRUE(seite);
        seite->setSize(QSizeF(700, 200));
        buehne.ordnen();
        // The page's own ground, not the desktop's window colour.
        const QImage bild = buehne.bild();
        const QPointF ecke = seite->mapToScene(QPointF(seite->width() - 4, seite->height() - 4));
        EXPECT_EQ(bild.pixelColor((ecke * bild.devicePixelRatio()).toPoint()), QColor(0xFA, 0xF9, 0xF4));
        aufnehmen(buehne, u"seite-folgt"_s);
    }
}

} // namespace

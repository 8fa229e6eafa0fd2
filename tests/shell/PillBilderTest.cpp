// Pictures of the pill in every state and of the idle bar, for people to look at: PNG files in the
// folder named by VELMORA_BILDER, else in the build folder's "bilder".
#include "Bilder.h"
#include "PillTest.h"

#include "core/UserDefaults.h"
#include "shell/Ansichten.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

class PillBilderTest : public PillTest
{
protected:
    /// Waits until every animation of the view has come to rest, then writes it with a margin.
    void aufnehmen(Buehne& b, const QString& name)
    {
        QQuickItem* buehne = Buehne::finde(b.ansicht(), u"buehne"_s);
        ASSERT_TRUE(wartet([&] {
            if (buehne && (buehne->opacity() != 1 || buehne->scale() != 1))
                return false;
            for (const QString& knopf : {u"diktatKnopf"_s, u"meetingKnopf"_s, u"zettelKnopf"_s}) {
                const QQuickItem* k = Buehne::finde(b.ansicht(), knopf);
                if (k && k->isVisible() && (k->opacity() != 1 || k->scale() != 1))
                    return false;
            }
            return true;
        })) << name.toStdString();
        const QImage bild = b.bild();
        const qreal dpr = bild.devicePixelRatio();
        const QRectF rahmen = QRectF(b.bereich()).adjusted(-8, -8, 8, 8);
        const QRect pixel(QPoint(qRound(rahmen.left() * dpr), qRound(rahmen.top() * dpr)),
                          QSize(qRound(rahmen.width() * dpr), qRound(rahmen.height() * dpr)));
        bilder::speichere(bild.copy(pixel), name);
    }

    /// The waveform and the dots at a fixed moment, so the pictures do not change from run to run.
    void anhalten(Buehne& b)
    {
        if (QQuickItem* welle = Buehne::finde(b.ansicht(), u"welle"_s)) {
            welle->setProperty("laeuft", false);
            welle->setProperty("level", 0.55);
            welle->setProperty("zeit", 100.1);
        }
        if (QQuickItem* schimmer = Buehne::finde(b.ansicht(), u"schimmer"_s)) {
            schimmer->setProperty("laeuft", false);
            schimmer->setProperty("zeit", 100.3);
        }
    }
};

TEST_F(PillBilderTest, EveryStateAndTheIdleBar)
{
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    std::printf("Bilder in %s\n", qPrintable(bilder::ordner()));
    ASSERT_TRUE(zeigePill());

    // The idle bar, folded and unfolded, lying and standing.
    aufnehmen(buehne, u"leiste-zu"_s);
    anzeige.setOffen(true);
    aufnehmen(buehne, u"leiste-offen"_s);
    anzeige.setOffen(false);
    for (const bool offen : {false, true}) {
        LeistenAnzeige stehend(offen, true);
        Buehne seitlich;
        ASSERT_TRUE(seitlich.zeige(u"PillView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                                   {u"senkrecht"_s, true},
                                                   {u"anzeige"_s, QVariant::fromValue(&stehend)}}));
        aufnehmen(seitlich, offen ? u"leiste-senkrecht-offen"_s : u"leiste-senkrecht-zu"_s);
    }

    // A take: dictation, under the pointer, agent, with the credit.
    nimmAuf();
    anhalten(buehne);
    aufnehmen(buehne, u"pill-aufnahme"_s);
    buehne.zeigeAuf(buehne.teil(u"welle"_s));
    ASSERT_TRUE(wartet([this] { return buehne.teil(u"abzeichenFlaeche"_s)->property("radius").toDouble() == 9; }));
    aufnehmen(buehne, u"pill-aufnahme-zeiger"_s);
    buehne.wegBewegen();
    UserDefaults::geteilt()->setzen(DefaultsKey::extraMacher, true);
    aufnehmen(buehne, u"pill-aufnahme-macher"_s);
    UserDefaults::geteilt()->entfernen(DefaultsKey::extraMacher);
    sitzung->cancel(true);
    zeit->vorspulen(1);
    nimmAuf(SessionMode::agent);
    anhalten(buehne);
    aufnehmen(buehne, u"pill-aufnahme-agent"_s);
    sitzung->cancel(true);
    zeit->vorspulen(1);

    // The cancel confirmation.
    freihaendig();
    ASSERT_TRUE(sitzung->escapePressed());
    aufnehmen(buehne, u"pill-abbruch"_s);
    sitzung->cancel(true);
    zeit->vorspulen(1);

    // Copied, then an error, then processing.
    einstellungen.pasteMode = PasteMode::clipboardOnly;
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(state(), SessionState::copied());
    aufnehmen(buehne, u"pill-kopiert"_s);
    zeit->vorspulen(3);

    peer().antworteImmer(u"/api/transcribe"_s,
                         PeerAntwort::json(500, "Der Dienst ist gerade nicht erreichbar, weil eine "
                                                "lange Wartung läuft, die noch eine Weile dauert."));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(state().ist(SessionState::Art::error));
    aufnehmen(buehne, u"pill-fehler"_s);
    zeit->vorspulen(10);

    verarbeitet();
    anhalten(buehne);
    aufnehmen(buehne, u"pill-verarbeitung"_s);
}

TEST(DunklerLookBild, MarkLogoButtonsAndKeyCap)
{
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    QQmlComponent bauplan(&Ansichten::motor());
    bauplan.setData(R"(
        import QtQuick
        import Velmora.Shell
        Rectangle {
            implicitWidth: reihe.implicitWidth + 24
            implicitHeight: reihe.implicitHeight + 24
            color: Theme.bg
            Row {
                id: reihe
                anchors.centerIn: parent
                spacing: 12
                NufoLogo { size: 40; anchors.verticalCenter: parent.verticalCenter }
                NufoMark { width: 48; height: 48; lebt: true; anchors.verticalCenter: parent.verticalCenter }
                GradientButton { text: "Weiter"; anchors.verticalCenter: parent.verticalCenter }
                GhostButton { text: "Später"; anchors.verticalCenter: parent.verticalCenter }
                GhostButton { text: "Löschen"; destructive: true; anchors.verticalCenter: parent.verticalCenter }
                KeyCap { text: "Strg+V"; anchors.verticalCenter: parent.verticalCenter }
                Text { text: "Theme"; color: Theme.accent1; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            }
        })",
                    QUrl(u"qrc:/Velmora/Shell/Muster.qml"_s));
    auto* muster = qobject_cast<QQuickItem*>(bauplan.create());
    ASSERT_TRUE(muster) << bauplan.errorString().toStdString();
    Buehne buehne;
    buehne.fenster().resize(560, 100);
    buehne.zeige(muster);
    const QImage bild = buehne.bild();
    const qreal dpr = bild.devicePixelRatio();
    const QRect b = buehne.bereich();
    EXPECT_TRUE(bild.copy(QRect(b.topLeft() * dpr, b.size() * dpr))
                    .save(QDir(bilder::ordner()).filePath(u"dunkler-look.png"_s)));
}

} // namespace

// Pictures of the agent answer panel (with a conversation, and while a follow-up is answered) and of
// the dock fields while the pill is dragged, for people to look at: PNG files in the folder named by
// VELMORA_BILDER, else in the build folder's "bilder".
#include "Bilder.h"
#include "Buehne.h"

#include "session/SitzungTest.h"
#include "shell/AndockFeld.h"
#include "shell/Andockplatz.h"
#include "shell/Ansichten.h"
#include "shell/LeistenAnzeige.h"
#include "shell/PanelController.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// Writes the view of `b` with a margin of `rand` points.
void schreibe(Buehne& b, const QString& name, int rand = 8)
{
    const QImage bild = b.bild();
    const qreal dpr = bild.devicePixelRatio();
    const QRectF rahmen = QRectF(b.bereich()).adjusted(-rand, -rand, rand, rand);
    const QRect pixel(QPoint(qRound(rahmen.left() * dpr), qRound(rahmen.top() * dpr)),
                      QSize(qRound(rahmen.width() * dpr), qRound(rahmen.height() * dpr)));
    bilder::speichere(bild.copy(pixel), name);
}

class AgentBilderTest : public SitzungTest
{
protected:
    AgentBilderTest() { EXPECT_TRUE(QDir().mkpath(bilder::ordner())); }
};

TEST_F(AgentBilderTest, TheAnswerPanelWithAConversationAndWhileAFollowUpIsAnswered)
{
    Buehne buehne;
    buehne.fenster().resize(600, 640);
    ASSERT_TRUE(buehne.zeige(u"AgentResultView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                                    {u"agentKeyLabel"_s, einstellungen.agentShortcut.label()}}));
    Animationsuhr uhr;

    peer().antworte(u"/api/transcribe"_s,
                    PeerAntwort::text(u"Schreib Frau Weber, dass ich den Termin am Dienstag absagen muss"_s));
    peer().antworte(u"/api/llm"_s,
                    PeerAntwort::text(
                        u"Liebe Frau Weber,\n\nleider muss ich unseren Termin am Dienstag absagen, da mir kurzfristig "
                        u"etwas dazwischengekommen ist. Wäre Ihnen stattdessen der Donnerstag um 10 Uhr recht?\n\n"
                        u"Viele Grüße\nJonas"_s));
    nimmAuf(SessionMode::agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    peer().antworte(u"/api/llm"_s,
                    PeerAntwort::text(u"Liebe Frau Weber,\n\nich muss unseren Termin am Dienstag leider absagen. "
                                      u"Passt Ihnen Donnerstag um 10 Uhr?\n\nViele Grüße\nJonas"_s));
    sitzung->sendChat(u"Etwas kürzer bitte"_s);
    ASSERT_TRUE(warteAufEnde());
    uhr.vorspulen(500);
    schreibe(buehne, u"agent-antwort"_s);

    // A follow-up on its way: the dots at the bottom, frozen at one moment.
    peer().antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->sendChat(u"Und auf Englisch?"_s);
    QQuickItem* punkte = buehne.teil(u"busy"_s);
    punkte->setProperty("laeuft", false);
    punkte->setProperty("zeit", 100.3);
    uhr.vorspulen(500);
    schreibe(buehne, u"agent-wartet"_s);
    // Answered before the test ends: a request still open would outlive the session.
    ASSERT_TRUE(peer().warteAufGehaltene(1));
    peer().freigeben(0, PeerAntwort::text(u"Dear Ms Weber, …"_s));
    ASSERT_TRUE(warteAufEnde());
}

TEST_F(AgentBilderTest, TheDockFieldsWhileThePillIsDragged)
{
    // A small screen with the unfolded bar dragged near the middle of its right edge.
    QQmlComponent bauplan(&Ansichten::motor());
    bauplan.setData(R"(
        import QtQuick
        import Velmora.Shell
        Rectangle {
            id: schirm
            required property SessionController session
            required property LeistenAnzeige anzeige
            property var felder: []
            property point pill
            implicitWidth: 960
            implicitHeight: 600
            gradient: Gradient {
                GradientStop { position: 0; color: "#2E3B58" }
                GradientStop { position: 1; color: "#5A4B6E" }
            }
            AndockFelder { anchors.fill: parent; felder: schirm.felder }
            PillView {
                objectName: "pill"
                x: schirm.pill.x
                y: schirm.pill.y
                session: schirm.session
                senkrecht: false
                anzeige: schirm.anzeige
            }
        })",
                    QUrl(u"qrc:/Velmora/Shell/Schirm.qml"_s));
    ASSERT_TRUE(bauplan.isReady()) << bauplan.errorString().toStdString();
    LeistenAnzeige offen(true, true);
    auto* schirm = qobject_cast<QQuickItem*>(bauplan.createWithInitialProperties(
        {{u"session"_s, QVariant::fromValue(sitzung.get())}, {u"anzeige"_s, QVariant::fromValue(&offen)}}));
    ASSERT_TRUE(schirm) << bauplan.errorString().toStdString();
    Buehne buehne;
    buehne.fenster().resize(1000, 640);
    buehne.zeige(schirm);
    Animationsuhr uhr;
    uhr.vorspulen(1000);

    const QQuickItem* pill = buehne.teil(u"pill"_s);
    const QSizeF groesse(pill->implicitWidth(), pill->implicitHeight());
    const QRectF sichtbar(0, 0, 960, 600);
    const QRectF gezogen(QPointF(960 - 14 - groesse.width() - 70, 300 - groesse.height() / 2 + 30), groesse);
    const QList<Dockfeld> felder = dockfelder(sichtbar, groesse, Pillform::liegend, PanelController::pillAbstand);
    const std::optional<Dockfeld> naechstes = naechstesDockfeld(felder, gezogen);
    ASSERT_TRUE(naechstes);
    EXPECT_EQ(naechstes->platz, (Andockplatz{PillPosition::right, 0.5}));
    schirm->setProperty("felder", AndockFeld::fuerAnsicht(AndockFeld::aus(sichtbar, felder, naechstes)));
    schirm->setProperty("pill", gezogen.topLeft());
    uhr.vorspulen(300);
    schreibe(buehne, u"andockfelder"_s, 0);
}

} // namespace

// The agent answer panel on a real window, observing the real session controller whose agent
// requests the loopback peer answers: the conversation, the three ways out, typed follow-ups, the
// follow-up field's growth, and the transcript following the newest turn.
#include "Buehne.h"

#include "session/SitzungTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Art = SessionState::Art;

/// The alpha of the colour of `item`'s border (a Rectangle's).
double randDeckkraft(const QQuickItem* item)
{
    const auto* rand = item->property("border").value<QObject*>();
    return rand ? rand->property("color").value<QColor>().alphaF() : -1;
}

class AgentResultViewTest : public SitzungTest
{
protected:
    AgentResultViewTest()
    {
        // Room for the panel at its tallest.
        buehne.fenster().resize(600, 640);
    }

    QQuickItem* zeige()
    {
        return buehne.zeige(u"AgentResultView"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                                   {u"agentKeyLabel"_s, einstellungen.agentShortcut.label()}});
    }

    /// A spoken agent request `frage` that the agent answers with `antwort`.
    void gefragt(const QString& frage, const QString& antwort)
    {
        peer().antworte(u"/api/transcribe"_s, PeerAntwort::text(frage));
        peer().antworte(u"/api/llm"_s, PeerAntwort::text(antwort));
        nimmAuf(SessionMode::agent);
        zeit->vorspulen(1);
        sitzung->keyReleased();
        ASSERT_TRUE(warteAufEnde());
        ASSERT_EQ(state(), SessionState::agentResult());
    }

    /// Makes the window the active one and clicks into the follow-up field.
    void insFeld()
    {
        buehne.fenster().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&buehne.fenster()));
        buehne.klicke(buehne.teil(u"feld"_s));
        ASSERT_TRUE(buehne.ansicht()->property("inputFocused").toBool());
    }
    /// Types `text` (plain ASCII) into the focused field.
    void tippe(const QString& text)
    {
        for (const QChar zeichen : text)
            QTest::keyClick(&buehne.fenster(), zeichen.toLatin1());
    }

    QString draft() const { return buehne.ansicht()->property("draft").toString(); }
    bool sichtbar(const QString& name) const
    {
        const QQuickItem* item = buehne.teil(name);
        return item && item->isVisible();
    }

    /// The conversation's entry `nr`.
    QQuickItem* eintrag(int nr) const { return buehne.teil(u"nachricht"_s + QString::number(nr)); }
    /// The number of entries the transcript shows.
    int eintraege() const
    {
        int n = 0;
        while (Buehne::finde(buehne.ansicht(), u"nachricht"_s + QString::number(n)))
            ++n;
        return n;
    }
    /// The text of entry `nr`, and whether it shows as the user's bubble.
    std::pair<QString, bool> zeile(int nr) const
    {
        QQuickItem* e = eintrag(nr);
        const bool blase = Buehne::finde(e, u"blase"_s)->isVisible();
        const QQuickItem* text = Buehne::finde(e, blase ? u"text"_s : u"antwort"_s);
        EXPECT_EQ(text->property("textFormat").toInt(), 0) << "plain text"; // TextEdit.PlainText
        EXPECT_TRUE(text->property("selectByMouse").toBool());
        return {text->property("text").toString(), blase};
    }

    /// Where the bottom edge of `item` (an entry or the dots) lies below the transcript's visible top.
    double untenImVerlauf(const QQuickItem* item) const
    {
        const QQuickItem* verlauf = buehne.teil(u"verlauf"_s);
        return item->mapToItem(verlauf, QPointF(0, item->height())).y();
    }

    Buehne buehne;
};

TEST_F(AgentResultViewTest, ShowsTheConversationAsPlainTextTheQuestionInABubbleOnTheRight)
{
    ASSERT_TRUE(zeige());
    EXPECT_EQ(buehne.ansicht()->width(), 560);
    EXPECT_EQ(buehne.teil(u"agentTaste"_s)->property("text").toString(), einstellungen.agentShortcut.label());
    EXPECT_EQ(buehne.teil(u"verlauf"_s)->height(), 150);
    EXPECT_EQ(eintraege(), 0);

    const QString frage = u"Schreib eine <b>Absage</b> an Frau Weber, freundlich, aber bestimmt, und biete "
                          u"ihr einen Termin im nächsten Monat an, gern an einem Dienstag."_s;
    const QString antwort = u"Liebe Frau Weber,\n\nleider **muss** ich absagen. <i>Wie wäre</i> ein Dienstag im Mai?"_s;
    gefragt(frage, antwort);
    buehne.ordnen();
    ASSERT_EQ(eintraege(), 2);
    EXPECT_EQ(zeile(0), std::pair(frage, true));
    EXPECT_EQ(zeile(1), std::pair(antwort, false));
    EXPECT_FALSE(sichtbar(u"busy"_s));

    // The long question wraps in a bubble against the right edge, with 60 points free on its left.
    QQuickItem* blase = Buehne::finde(eintrag(0), u"blase"_s);
    EXPECT_EQ(blase->x(), 60);
    EXPECT_EQ(blase->x() + blase->width(), eintrag(0)->width());
    EXPECT_GT(Buehne::finde(blase, u"text"_s)->property("lineCount").toInt(), 1);
    // The answer takes the full width, 16 points in from the panel's sides.
    const QQuickItem* text = Buehne::finde(eintrag(1), u"antwort"_s);
    EXPECT_EQ(text->width(), 560 - 32);
    EXPECT_EQ(text->mapToItem(buehne.ansicht(), QPointF(0, 0)).x(), 16);
}

TEST_F(AgentResultViewTest, CopyReplacesTheClipboardByTheAnswerAndThePanelStays)
{
    ASSERT_TRUE(zeige());
    gefragt(u"Wie spät ist es"_s, u"Zwölf Uhr."_s);
    auto* frueher = new QMimeData;
    frueher->setHtml(u"<i>alt</i>"_s);
    frueher->setText(u"alt"_s);
    QGuiApplication::clipboard()->setMimeData(frueher);

    buehne.klicke(buehne.teil(u"kopieren"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Zwölf Uhr."_s);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    EXPECT_EQ(state(), SessionState::agentResult());
    EXPECT_EQ(eintraege(), 2);
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
}

TEST_F(AgentResultViewTest, InsertPastesTheAnswerAndCloseDismissesIt)
{
    ASSERT_TRUE(zeige());
    struct Fall {
        const char* knopf;
        bool eingefuegt;
    };
    for (const Fall fall : {Fall{"einfuegen", true}, Fall{"schliessen", false}}) {
        SCOPED_TRACE(fall.knopf);
        einfueger->eingefuegt.clear();
        gefragt(u"Frage"_s, u"Die Antwort."_s);
        ASSERT_EQ(eintraege(), 2);
        buehne.klicke(buehne.teil(QString::fromLatin1(fall.knopf)));
        EXPECT_EQ(state(), SessionState::idle());
        EXPECT_EQ(eintraege(), 0);
        // The editor the request came from is still in front: pasted at once.
        ASSERT_EQ(einfueger->eingefuegt.size(), fall.eingefuegt ? 1 : 0);
        if (fall.eingefuegt) {
            EXPECT_EQ(einfueger->eingefuegt[0].text, u"Die Antwort."_s);
            EXPECT_TRUE(einfueger->eingefuegt[0].autoPaste);
        }
    }
}

TEST_F(AgentResultViewTest, ATypedFollowUpIsSentAndItsAnswerAppended)
{
    ASSERT_TRUE(zeige());
    gefragt(u"Wie spät ist es"_s, u"Zwölf Uhr."_s);
    const QQuickItem* rahmen = buehne.teil(u"feldRahmen"_s);
    EXPECT_NEAR(randDeckkraft(rahmen), 0.08, 0.002);
    EXPECT_TRUE(sichtbar(u"platzhalter"_s));
    EXPECT_EQ(buehne.teil(u"platzhalter"_s)->property("text").toString(), u"Nachhaken oder Kontext ergänzen …"_s);
    insFeld();
    EXPECT_NEAR(randDeckkraft(rahmen), 0.18, 0.002);

    // Empty: the send button is off; Return still sends, and the session ignores the empty text.
    // Blanks count as something: the button sends them, the session ignores them too.
    const QQuickItem* senden = buehne.teil(u"senden"_s);
    EXPECT_FALSE(senden->isEnabled());
    EXPECT_TRUE(sichtbar(u"sendenLeer"_s));
    EXPECT_FALSE(sichtbar(u"sendenVerlauf"_s));
    QTest::keyClick(&buehne.fenster(), Qt::Key_Return);
    tippe(u"  "_s);
    EXPECT_TRUE(senden->isEnabled());
    EXPECT_TRUE(sichtbar(u"sendenVerlauf"_s));
    buehne.klicke(senden);
    EXPECT_EQ(draft(), QString());
    EXPECT_EQ(state(), SessionState::agentResult());
    EXPECT_EQ(sitzung->chat().size(), 2);
    EXPECT_EQ(peer().anfragen(u"/api/llm"_s).size(), 1);

    // With the button: the field empties at once, the question shows, the dots while it is answered.
    peer().antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    insFeld();
    tippe(u"Und in Berlin?"_s);
    EXPECT_EQ(draft(), u"Und in Berlin?"_s);
    buehne.klicke(senden);
    EXPECT_EQ(draft(), QString());
    EXPECT_EQ(buehne.teil(u"feld"_s)->property("text").toString(), QString());
    EXPECT_EQ(state(), SessionState::processing(SessionMode::agent));
    buehne.ordnen();
    ASSERT_EQ(eintraege(), 3);
    EXPECT_EQ(zeile(2), std::pair(u"Und in Berlin?"_s, true));
    EXPECT_TRUE(sichtbar(u"busy"_s));
    EXPECT_EQ(buehne.teil(u"busy"_s)->height(), 18);
    // A short question: its bubble hugs the right edge.
    QQuickItem* blase = Buehne::finde(eintrag(2), u"blase"_s);
    EXPECT_GT(blase->x(), 60);
    EXPECT_EQ(blase->x() + blase->width(), eintrag(2)->width());

    ASSERT_TRUE(peer().warteAufGehaltene(1));
    peer().freigeben(0, PeerAntwort::text(u"Auch zwölf Uhr."_s));
    ASSERT_TRUE(warteAufEnde());
    buehne.ordnen();
    ASSERT_EQ(eintraege(), 4);
    EXPECT_EQ(zeile(3), std::pair(u"Auch zwölf Uhr."_s, false));
    EXPECT_FALSE(sichtbar(u"busy"_s));

    // Return in the field sends too.
    peer().antworte(u"/api/llm"_s, PeerAntwort::text(u"Gern."_s));
    insFeld();
    tippe(u"Danke"_s);
    QTest::keyClick(&buehne.fenster(), Qt::Key_Return);
    EXPECT_EQ(draft(), QString());
    ASSERT_TRUE(warteAufEnde());
    buehne.ordnen();
    ASSERT_EQ(eintraege(), 6);
    EXPECT_EQ(zeile(4), std::pair(u"Danke"_s, true));
    EXPECT_EQ(zeile(5), std::pair(u"Gern."_s, false));
}

TEST_F(AgentResultViewTest, TheFieldGrowsToFourLinesAndThenScrollsInside)
{
    ASSERT_TRUE(zeige());
    gefragt(u"Frage"_s, u"Antwort."_s);
    insFeld();
    const QQuickItem* rahmen = buehne.teil(u"feldRahmen"_s);
    const QQuickItem* rollen = buehne.teil(u"feldRollen"_s);
    const double zeile = rahmen->property("zeile").toDouble();
    ASSERT_GT(zeile, 10);
    EXPECT_DOUBLE_EQ(rahmen->height(), 16 + zeile);
    const double panel = buehne.ansicht()->height();

    // Shift+Return starts a new line.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        if (n > 1)
            QTest::keyClick(&buehne.fenster(), Qt::Key_Return, Qt::ShiftModifier);
        tippe(u"Zeile "_s + QString::number(n));
        buehne.ordnen();
        EXPECT_EQ(buehne.teil(u"feld"_s)->property("lineCount").toInt(), n);
        EXPECT_NEAR(rahmen->height(), 16 + std::min(n, 4) * zeile, 0.01);
        EXPECT_NEAR(buehne.ansicht()->height(), panel + (std::min(n, 4) - 1) * zeile, 0.01);
    }
    EXPECT_EQ(draft().count(u'\n'), 5);
    EXPECT_EQ(state(), SessionState::agentResult());
    // Scrolled inside to the line being typed.
    const double ende = rollen->property("contentHeight").toDouble() - rollen->height();
    EXPECT_GT(ende, 0);
    EXPECT_NEAR(rollen->property("contentY").toDouble(), ende, 1);
}

TEST_F(AgentResultViewTest, TheTranscriptGrowsTo320PointsAndFollowsTheNewestTurn)
{
    ASSERT_TRUE(zeige());
    Animationsuhr uhr;
    const QString lang = u"Das ist ein langer Absatz der Antwort, der über viele Zeilen geht. "_s.repeated(14);
    gefragt(u"Erzähl mir was"_s, lang);
    uhr.vorspulen(400);
    const QQuickItem* verlauf = buehne.teil(u"verlauf"_s);
    EXPECT_EQ(verlauf->height(), 320);
    ASSERT_EQ(eintraege(), 2);
    // The newest turn's bottom edge at the transcript's bottom edge.
    EXPECT_NEAR(untenImVerlauf(eintrag(1)), 320, 0.5);
    EXPECT_GT(verlauf->property("contentY").toDouble(), 0);

    // While a follow-up is answered, the dots sit at the bottom edge.
    peer().antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->sendChat(u"Weiter"_s);
    uhr.vorspulen(400);
    EXPECT_NEAR(untenImVerlauf(buehne.teil(u"busy"_s)), 320, 0.5);

    ASSERT_TRUE(peer().warteAufGehaltene(1));
    peer().freigeben(0, PeerAntwort::text(lang));
    ASSERT_TRUE(warteAufEnde());
    // Halfway through the 0.25 s it is on its way, easing out; then the newest answer ends the view.
    uhr.vorspulen(128);
    ASSERT_EQ(eintraege(), 4);
    const double halb = untenImVerlauf(eintrag(3));
    EXPECT_GT(halb, 320);
    uhr.vorspulen(200);
    EXPECT_NEAR(untenImVerlauf(eintrag(3)), 320, 0.5);
    EXPECT_FALSE(sichtbar(u"busy"_s));
}

} // namespace

// The meeting-note window's state and actions through their real parts: recording and stopping,
// the accidental-start question, saving, questions, the summary, copies, exports, the chat hand-off
// and the share link, also when the window is gone before the answer comes.
#include "NotizFensterUmgebung.h"

#include "core/Einmalsignal.h"
#include "notes/NotizExport.h"
#include "service/VelmoraAPI.h"
#include "support/Testaufnahme.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

PeerAntwort modellText(const QString& text)
{
    return PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"text"_s, text}}).toJson(QJsonDocument::Compact));
}

PeerAntwort teilLink(const QString& url)
{
    return PeerAntwort::json(200, QJsonDocument(QJsonObject{{u"url"_s, url}}).toJson(QJsonDocument::Compact));
}

const QString llmPfad = u"/api/llm"_s;
const QString teilenPfad = u"/api/notiz/teilen"_s;
const QString zuruecknehmenPfad = u"/api/notiz/zuruecknehmen"_s;

} // namespace

class NotizFensterModellTest : public NotizFensterUmgebung
{
protected:
    std::unique_ptr<NotizFensterModell> fenster(const Notiz& notiz)
    {
        auto m = std::make_unique<NotizFensterModell>(notiz.id, teile());
        m->gezeigt();
        return m;
    }

    /// Starts recording through the window's button and waits until the pieces go to the cloud.
    void aufnehmen(NotizFensterModell& m)
    {
        m.aufnahmeKnopf();
        ASSERT_TRUE(schreiber->laeuft());
        ASSERT_TRUE(warteBis([this] { return schreiber->weg() == u"über die Cloud"_s; }));
    }
};

TEST_F(NotizFensterModellTest, AShortRecordingAsksAndDiscardRestoresTheTranscriptByteForByte)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const QString frueher = u"Erste Runde:\r\n  Punkt ä — „zitiert“\t \n"_s;
    const Notiz notiz = neueNotiz(frueher, u"Planung"_s);
    auto m = fenster(notiz);
    m->setTab(2);
    aufnehmen(*m);
    EXPECT_TRUE(m->nimmtDieseAuf());
    EXPECT_EQ(m->tab(), 0);
    EXPECT_EQ(m->abzeichen(), u"0:00"_s);
    sprich(u"nur drei Wörter"_s);
    EXPECT_TRUE(m->mitschrift().startsWith(frueher + u"\n\n"_s));

    m->setTab(1);
    m->aufnahmeKnopf();
    EXPECT_FALSE(schreiber->laeuft());
    EXPECT_TRUE(m->versehenFrage());
    EXPECT_EQ(m->tab(), 1);
    m->verwerfen();
    EXPECT_FALSE(m->versehenFrage());
    EXPECT_EQ(gespeichert(notiz.id)->mitschrift, frueher);
    EXPECT_EQ(gespeichert(notiz.id)->titel, u"Planung"_s);
}

TEST_F(NotizFensterModellTest, AStopAfterTwelveWordsShowsTheTranscript)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz();
    auto m = fenster(notiz);
    aufnehmen(*m);
    // Recording a brand-new note keeps it, named "Ohne Titel" until the note-taker names it.
    EXPECT_TRUE(gespeichert(notiz.id).has_value());
    sprich(u"eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf"_s);
    m->setTab(2);
    m->aufnahmeKnopf();
    EXPECT_FALSE(m->versehenFrage());
    EXPECT_EQ(m->tab(), 0);
}

TEST_F(NotizFensterModellTest, ARecordingOfAnotherNoteDisablesTheButton)
{
    const Notiz andere = neueNotiz();
    const Notiz diese = neueNotiz(u"Text"_s, u"Diese"_s);
    schreiber->start(andere);
    ASSERT_TRUE(schreiber->laeuft());
    auto m = fenster(diese);
    EXPECT_TRUE(m->nimmtAndereAuf());
    EXPECT_FALSE(m->nimmtDieseAuf());
    m->aufnahmeKnopf();
    EXPECT_EQ(schreiber->notizID(), andere.id);
    schreiber->stopp();
}

TEST_F(NotizFensterModellTest, SavingKeepsTheNoteTakersTitleUntilTheUserTypesOne)
{
    const Notiz notiz = neueNotiz();
    {
        auto m = fenster(notiz);
        // The note-taker names the note while the window is open.
        Notiz benannt = *gespeichert(notiz.id);
        benannt.titel = u"Meeting am 4. März"_s;
        store.aktualisieren(benannt);
        EXPECT_EQ(m->titel(), u"Meeting am 4. März"_s);
        m->setGedanken(u"Budget klären"_s);
        m->verlassen();
        EXPECT_EQ(gespeichert(notiz.id)->titel, u"Meeting am 4. März"_s);
        EXPECT_EQ(gespeichert(notiz.id)->gedanken, u"Budget klären"_s);
        // Hidden earlier, destroyed later: nothing is written again, a newer edit stays.
        Notiz neuer = *gespeichert(notiz.id);
        neuer.gedanken = u"anderswo geändert"_s;
        store.aktualisieren(neuer);
    }
    EXPECT_EQ(gespeichert(notiz.id)->gedanken, u"anderswo geändert"_s);

    {
        auto m = fenster(notiz);
        m->setTitel(u"Planung Q3"_s);
        Notiz benannt = *gespeichert(notiz.id);
        benannt.titel = u"Vom Kalender"_s;
        store.aktualisieren(benannt);
        // Destroyed while shown: it saves; the typed title wins.
    }
    EXPECT_EQ(gespeichert(notiz.id)->titel, u"Planung Q3"_s);

    // A new note closed untouched is removed.
    const Notiz leer = neueNotiz();
    fenster(leer)->verlassen();
    EXPECT_FALSE(gespeichert(leer.id).has_value());
}

TEST_F(NotizFensterModellTest, AQuestionSendsTheWholeTranscriptAndIsGuarded)
{
    const QString mitschrift = QString(u"Wir beschließen das Budget. "_s).repeated(400);
    const Notiz notiz = neueNotiz(mitschrift, u"T"_s, u"Z"_s);
    auto m = fenster(notiz);
    m_peer.antworte(llmPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m->setFrage(u"Was kostet es?"_s);
    m->fragen(m->frage());
    EXPECT_TRUE(m->fragt());
    EXPECT_EQ(m->frage(), QString());
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    const QJsonObject body = jsonVon(m_peer.zurueckgehaltene().at(0));
    EXPECT_EQ(body.value(u"system"_s).toString(), NotizFensterModell::fragePrompt + mitschrift);
    EXPECT_EQ(body.value(u"messages"_s).toArray(),
              (QJsonArray{QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"Was kostet es?"_s}}}));

    // While one waits, another question is ignored and stays in the field.
    m->setFrage(u"Noch eine"_s);
    m->fragen(m->frage());
    EXPECT_EQ(m->frage(), u"Noch eine"_s);
    m_peer.freigeben(0, modellText(u"**Viel** zu viel."_s));
    ASSERT_TRUE(warteBis([&] { return !m->fragt(); }));
    EXPECT_EQ(m->antwort(), u"**Viel** zu viel."_s);
    EXPECT_EQ(m->antwortText(), u"<b>Viel</b> zu viel."_s);

    // The quick question sends its full text; a failure is a sentence in the answer box.
    m_peer.antworte(llmPfad, PeerAntwort::json(500, "{}"));
    m->schnellFrage();
    ASSERT_TRUE(warteBis([&] { return !m->fragt(); }));
    EXPECT_EQ(jsonVon(m_peer.anfragen(llmPfad).last()).value(u"messages"_s).toArray().at(0)[u"content"_s].toString(),
              NotizFensterModell::schnellFrageText);
    EXPECT_FALSE(m->antwort().isEmpty());
    EXPECT_NE(m->antwort(), u"**Viel** zu viel."_s);
    m->antwortSchliessen();
    EXPECT_EQ(m->antwort(), QString());

    // An empty transcript or question sends nothing.
    const int bisher = int(m_peer.anfragen(llmPfad).size());
    m->fragen(QString());
    auto leer = fenster(neueNotiz({}, u"Leer"_s));
    leer->setFrage(u"Hallo?"_s);
    leer->fragen(leer->frage());
    EXPECT_EQ(leer->frage(), u"Hallo?"_s);
    EXPECT_FALSE(leer->fragt());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), bisher);
}

// A new note's transcript reaches it only after the stop: from the on-device final pass, or once
// the meeting's title has been looked up. Leaving the window in that gap keeps the note, which
// then gets its transcript and its name.
TEST_F(NotizFensterModellTest, LeavingTheWindowRightAfterTheStopKeepsTheNoteForWhatIsStillOnItsWay)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    defaults.setzen(DefaultsKey::mitschreiberLive, false);
    struct Fall {
        const char* was;
        QString sprache;
        QString titel;
    };
    for (const Fall& fall : {Fall{"on this computer, the final pass after the stop", u"en"_s, {}},
                             Fall{"by the web service, the title after the stop", u"de"_s, u"Budgetrunde"_s}}) {
        SCOPED_TRACE(fall.was);
        AppConfig config;
        config.language = fall.sprache;
        schreiber->config = [config] { return config; };
        Einmalsignal titelDa;
        schreiber->meetingTitel = [&titelDa, titel = fall.titel]() -> QCoro::Task<std::optional<QString>> {
            co_await titelDa.warte();
            co_return titel.isEmpty() ? std::nullopt : std::optional(titel);
        };
        const Notiz notiz = neueNotiz();
        auto m = fenster(notiz);
        m->aufnahmeKnopf();
        ASSERT_TRUE(schreiber->laeuft());
        QString gesagt;
        if (fall.sprache == u"en"_s) {
            ASSERT_EQ(schreiber->weg(), u"auf diesem Rechner"_s);
            ASSERT_TRUE(zuspielung.spiele(testaufnahme()));
            ASSERT_TRUE(zuspielung.spiele(1.0, 0.0f));
            gesagt = u"go forward ten meters"_s;
            titelDa.ausloesen();
        } else {
            ASSERT_TRUE(warteBis([this] { return schreiber->weg() == u"über die Cloud"_s; }));
            gesagt = u"Wir planen das Budget"_s;
            m_peer.antworte(u"/api/transcribe"_s, modellText(gesagt));
            ASSERT_TRUE(zuspielung.spiele(5.5, 0.5f));
            ASSERT_TRUE(zuspielung.spiele(0.5, 0.0f));
            ASSERT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 0 && !schreiber->zusammengesetzt().isEmpty(); }));
        }
        m->aufnahmeKnopf();
        ASSERT_FALSE(schreiber->laeuft());
        EXPECT_TRUE(schreiber->schreibtNoch(notiz.id));
        m->verlassen();
        m.reset();
        ASSERT_TRUE(gespeichert(notiz.id).has_value()) << "the note was removed as empty";

        titelDa.ausloesen();
        const QString bereinigt = Mitschriftschreiber::bereinigt(gesagt, {});
        EXPECT_TRUE(warteBis([&] { return gespeichert(notiz.id) && gespeichert(notiz.id)->mitschrift == bereinigt; }))
            << (gespeichert(notiz.id) ? gespeichert(notiz.id)->mitschrift.toStdString() : "no note");
        if (!fall.titel.isEmpty())
            EXPECT_EQ(gespeichert(notiz.id)->titel, fall.titel);
        else
            EXPECT_TRUE(gespeichert(notiz.id)->titel.startsWith(u"Meeting am "_s));
        EXPECT_TRUE(warteBis([&] { return !schreiber->schreibtNoch(notiz.id); }));
    }

    // With nothing on its way any more, a note left empty goes as before.
    schreiber->meetingTitel = Mitschreiber::keinTitel;
    const Notiz leer = neueNotiz();
    fenster(leer)->verlassen();
    EXPECT_FALSE(gespeichert(leer.id).has_value());
}

TEST_F(NotizFensterModellTest, AnAnswerAfterTheWindowClosedIsDropped)
{
    const Notiz notiz = neueNotiz(u"Text"_s, u"T"_s);
    auto m = fenster(notiz);
    m_peer.antworte(llmPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m->fragen(u"Frage"_s);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m.reset();
    m_peer.freigeben(0, modellText(u"spät"_s));
    ASSERT_TRUE(m_peer.warteAufAnfragen(1));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(gespeichert(notiz.id)->titel, u"T"_s);
}

TEST_F(NotizFensterModellTest, TheSummaryIsWrittenIntoTheStoredNote)
{
    const Notiz notiz = neueNotiz(u"Wir haben das Budget beschlossen."_s, u"T"_s);
    auto m = fenster(notiz);
    m_peer.antworte(llmPfad, modellText(u"**Budget** beschlossen"_s));
    m->zusammenfassen();
    EXPECT_TRUE(m->fasstZusammen());
    ASSERT_TRUE(warteBis([&] { return !m->fasstZusammen(); }));
    EXPECT_EQ(gespeichert(notiz.id)->zusammenfassung, u"**Budget** beschlossen"_s);
    EXPECT_EQ(m->zusammenfassungText(), u"<b>Budget</b> beschlossen"_s);
}

TEST_F(NotizFensterModellTest, CopiesResetEachAfterTwoSeconds)
{
    auto m = fenster(neueNotiz(u"Text"_s, u"Titel"_s));
    m->kopiereNotiz();
    EXPECT_TRUE(m->kopiert());
    EXPECT_EQ(ablage->lesen().text, NotizExport::alsMarkdown(m->aktuell()));
    zeit->vorspulen(1.0);
    m->kopiereNotiz();
    zeit->vorspulen(1.0);
    // The first copy's reset clears the flag, two seconds after it.
    EXPECT_FALSE(m->kopiert());
    zeit->vorspulen(1.0);
    EXPECT_FALSE(m->kopiert());
    EXPECT_EQ(ablage->aenderungen(), 2);
}

TEST_F(NotizFensterModellTest, ExportsWriteTheFileOrSayWhyNot)
{
    const Notiz notiz = neueNotiz(u"Text"_s, u"Q1/Q2"_s);
    auto m = fenster(notiz);

    speicherziel = std::nullopt;
    m->sichereNotiz();
    EXPECT_EQ(vorschlaege, QStringList{u"Q1-Q2.md"_s});

    speicherziel = m_home.data(u"notiz.html"_s);
    m->sichereWebseite();
    QFile seite(*speicherziel);
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(seite.readAll()), NotizExport::alsWebseite(m->aktuell(), u"velmora.example"_s));
    EXPECT_EQ(gezeigt, QStringList{*speicherziel});

    speicherziel = m_home.data(u"fehlt/ordner/x.html"_s);
    m->sichereWebseite();
    EXPECT_EQ(m->teilFehler(), u"„x.html“ konnte nicht gesichert werden."_s);
    EXPECT_EQ(gezeigt.size(), 1);
}

TEST_F(NotizFensterModellTest, SlackGetsTheMessageAndTheWorkspaceOrTheApplicationOrTheHomePage)
{
    auto ohne = fenster(neueNotiz({}, u"Leer"_s));
    ohne->inSlack();
    EXPECT_EQ(ablage->aenderungen(), 0);
    EXPECT_TRUE(geoeffnet.isEmpty());

    auto m = fenster(neueNotiz(u"Mitschrift"_s, u"Titel"_s, u"Kurz"_s));
    m->inSlack();
    EXPECT_TRUE(ablage->lesen().text->endsWith(u"\n\nKurz"_s));
    EXPECT_TRUE(m->kopiert());
    defaults.setzen(DefaultsKey::slackWorkspace, u"firma"_s);
    m->inSlack();
    defaults.setzen(DefaultsKey::slackWorkspace, u"firma.evil.com/x"_s);
    chatInstalliert = true;
    m->inSlack();
    EXPECT_EQ(geoeffnet, (QList<QUrl>{QUrl(u"https://slack.com"_s), QUrl(u"https://firma.slack.com"_s)}));
}

TEST_F(NotizFensterModellTest, ALinkIsCreatedCopiedAndWithdrawn)
{
    const Notiz notiz = neueNotiz(u"Erster Teil"_s, {}, u"Zusammenfassung"_s);
    auto m = fenster(notiz);
    m_peer.antworte(teilenPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m->erstelleLink();
    EXPECT_TRUE(m->teiltGerade());
    EXPECT_EQ(m->menue().at(0).toMap().value(u"text"_s), u"Link wird erstellt …"_s);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    const QJsonObject body = jsonVon(m_peer.zurueckgehaltene().at(0));
    EXPECT_EQ(body.value(u"title"_s), QJsonValue(u""_s));
    EXPECT_EQ(body.value(u"days"_s).toInt(), 30);

    // Written meanwhile by the note-taker: it stays.
    Notiz weiter = *gespeichert(notiz.id);
    weiter.mitschrift += u" und mehr"_s;
    store.aktualisieren(weiter);
    const QString link = u"https://teilen.example/n/tok123?ref=a%20b&x=1"_s;
    m_peer.freigeben(0, teilLink(link));
    ASSERT_TRUE(warteBis([&] { return !m->teiltGerade(); }));
    EXPECT_EQ(gespeichert(notiz.id)->freigabeLink, link);
    EXPECT_EQ(gespeichert(notiz.id)->freigabeToken, u"tok123"_s);
    EXPECT_EQ(gespeichert(notiz.id)->mitschrift, u"Erster Teil und mehr"_s);
    EXPECT_EQ(ablage->lesen().text, std::optional(link));
    EXPECT_TRUE(m->kopiert());
    EXPECT_EQ(m->menue().size(), 8);

    // A failed withdraw keeps link and sentence; a later one clears the link, not the sentence.
    m_peer.antworte(zuruecknehmenPfad, PeerAntwort::json(500, "{}"));
    m->ziehZurueck();
    ASSERT_TRUE(warteBis([&] { return !m->teilFehler().isEmpty(); }));
    EXPECT_EQ(gespeichert(notiz.id)->freigabeLink, link);
    EXPECT_EQ(jsonVon(m_peer.anfragen(zuruecknehmenPfad).last()).value(u"token"_s).toString(), u"tok123"_s);
    const QString satz = m->teilFehler();
    m_peer.antworte(zuruecknehmenPfad, PeerAntwort::json(200, "{}"));
    m->ziehZurueck();
    ASSERT_TRUE(warteBis([&] { return gespeichert(notiz.id)->freigabeLink.isEmpty(); }));
    EXPECT_EQ(gespeichert(notiz.id)->freigabeToken, QString());
    EXPECT_EQ(m->teilFehler(), satz);
}

TEST_F(NotizFensterModellTest, HeldRequestsReachTheStoreAfterTheWindowClosed)
{
    const Notiz notiz = neueNotiz(u"Text"_s, u"Titel"_s);
    auto m = fenster(notiz);
    m_peer.antworte(teilenPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m->erstelleLink();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m.reset();
    m_peer.freigeben(0, teilLink(u"https://teilen.example/n/abc"_s));
    ASSERT_TRUE(warteBis([&] { return gespeichert(notiz.id)->freigabeToken == u"abc"_s; }));

    auto zweites = fenster(*gespeichert(notiz.id));
    m_peer.antworte(zuruecknehmenPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    zweites->ziehZurueck();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    zweites.reset();
    m_peer.freigeben(0, PeerAntwort::json(200, "{}"));
    ASSERT_TRUE(warteBis([&] { return gespeichert(notiz.id)->freigabeLink.isEmpty(); }));
}

TEST_F(NotizFensterModellTest, ANoteDeletedDuringACreateHasItsPageWithdrawnAndNothingCopied)
{
    const Notiz notiz = neueNotiz(u"Text"_s, u"Titel"_s);
    auto m = fenster(notiz);
    m_peer.antworte(teilenPfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    m->erstelleLink();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    store.loeschen(notiz);
    m_peer.freigeben(0, teilLink(u"https://teilen.example/n/weg1"_s));
    ASSERT_TRUE(m_peer.warteAufAnfragen(2));
    ASSERT_TRUE(warteBis([&] { return !m_peer.anfragen(zuruecknehmenPfad).isEmpty(); }));
    EXPECT_EQ(jsonVon(m_peer.anfragen(zuruecknehmenPfad).at(0)).value(u"token"_s).toString(), u"weg1"_s);
    EXPECT_EQ(ablage->aenderungen(), 0);
    EXPECT_FALSE(m->kopiert());
}

TEST_F(NotizFensterModellTest, SignedOutTheCreateEntryIsOffAndOnlySafeLinksOpen)
{
    Notiz notiz = neueNotiz(u"Text"_s, u"Titel"_s);
    auto m = fenster(notiz);
    EXPECT_TRUE(m->menue().at(0).toMap().value(u"an"_s).toBool());
    QCoro::waitFor(VelmoraAPI::signOut());
    EXPECT_FALSE(m->menue().at(0).toMap().value(u"an"_s).toBool());

    notiz = *gespeichert(notiz.id);
    notiz.freigabeLink = u"javascript:alert(1)"_s;
    notiz.freigabeToken = u"t"_s;
    store.aktualisieren(notiz);
    m->linkOeffnen();
    m->oeffneLink(u"http://example.org/"_s);
    EXPECT_TRUE(geoeffnet.isEmpty());
    m->linkKopieren();
    EXPECT_EQ(ablage->lesen().text, std::optional(u"javascript:alert(1)"_s));
    m->oeffneLink(u"https://example.org/a"_s);
    EXPECT_EQ(geoeffnet, QList<QUrl>{QUrl(u"https://example.org/a"_s)});
}

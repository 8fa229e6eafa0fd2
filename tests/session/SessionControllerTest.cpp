// The dictation session from key press to inserted text: the key table, the start of a take,
// its processing and the agent answer, on a clock the test moves.
#include "core/Files.h"
#include "core/UserDefaults.h"
#include "session/SitzungTest.h"
#include "support/Testaufnahme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using Art = SessionState::Art;
constexpr auto diktat = SessionMode::dictate;
constexpr auto agent = SessionMode::agent;

PeerAntwort text(const char* t)
{
    return PeerAntwort::text(QString::fromUtf8(t));
}

QStringList aufnahmenImTemp()
{
    return QDir(files::temporaryDirectory()).entryList({u"drovanta-*"_s}, QDir::Files);
}

// ---- The key table ---------------------------------------------------------------------------

struct Schritt {
    std::string was;
    std::function<void(SitzungTest&)> tun;
};

Schritt druecke(SessionMode m)
{
    return {"press " + rawValue(m).toStdString(), [m](SitzungTest& t) { t.sitzung->keyPressed(m); }};
}
Schritt loslassen()
{
    return {"release", [](SitzungTest& t) { t.sitzung->keyReleased(); }};
}
Schritt umschalten(SessionMode m)
{
    return {"toggle " + rawValue(m).toStdString(), [m](SitzungTest& t) { t.sitzung->handsFreeTogglePressed(m); }};
}
Schritt enter(bool verbraucht)
{
    return {"Return", [verbraucht](SitzungTest& t) {
                EXPECT_EQ(t.sitzung->enterPressed(), verbraucht) << ::testing::PrintToString(t.state());
            }};
}
Schritt escape(bool verbraucht)
{
    return {"Escape", [verbraucht](SitzungTest& t) { EXPECT_EQ(t.sitzung->escapePressed(), verbraucht); }};
}
Schritt andereTaste(bool abgebrochen)
{
    return {"other key", [abgebrochen](SitzungTest& t) { EXPECT_EQ(t.sitzung->otherKeyDuringPress(), abgebrochen); }};
}
Schritt warte(double sekunden)
{
    return {"wait " + std::to_string(sekunden), [sekunden](SitzungTest& t) {
                // The clock jumps; the audio thread's answers take real time and come first, as
                // they would long before the microphone's time limit.
                EXPECT_TRUE(t.warteBis([&t] { return !t.sitzung->mikrofonWartet(); }));
                t.zeit->vorspulen(sekunden);
            }};
}
/// Waits until the microphone of the latest take runs (its "Pop").
Schritt laeuft()
{
    return {"microphone runs", [](SitzungTest& t) {
                const qsizetype pops = t.klaenge().count(Klang::Pop);
                ASSERT_TRUE(t.warteBis([&] { return t.klaenge().count(Klang::Pop) > pops; }));
                EXPECT_TRUE(t.mikrofon.spiele(0.6));
            }};
}
/// Waits until the processing of the take has ended.
Schritt fertig()
{
    return {"processing ends", [](SitzungTest& t) { ASSERT_TRUE(t.warteAufEnde()); }};
}
Schritt ist(SessionState s)
{
    return {"state " + s.artName().toStdString(), [s](SitzungTest& t) { EXPECT_EQ(t.state(), s); }};
}
Schritt freihaendig(bool an)
{
    return {"hands-free", [an](SitzungTest& t) { EXPECT_EQ(t.sitzung->handsFree(), an); }};
}
Schritt bestaetigung(bool an)
{
    return {"confirmation", [an](SitzungTest& t) { EXPECT_EQ(t.sitzung->confirmingCancel(), an); }};
}
Schritt klaenge(QList<Klang> k)
{
    return {"sounds", [k](SitzungTest& t) { EXPECT_EQ(t.klaenge(), k); }};
}
Schritt eingefuegt(int n)
{
    return {"insertions", [n](SitzungTest& t) { EXPECT_EQ(t.einfueger->eingefuegt.size(), n); }};
}
Schritt keineAufnahme()
{
    return {"no recording left",
            [](SitzungTest& t) { ASSERT_TRUE(t.warteBis([] { return aufnahmenImTemp().isEmpty(); })); }};
}
/// The recognition of the next take waits until `freigeben`.
Schritt erkennungHaengt()
{
    return {"recognition hangs", [](SitzungTest& t) {
                t.peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
            }};
}

struct Szenario {
    const char* name;
    QList<Schritt> schritte;
};

void PrintTo(const Szenario& s, std::ostream* os)
{
    *os << s.name;
}

class Tastentabelle : public SitzungTest, public ::testing::WithParamInterface<Szenario>
{
};

const auto rec = SessionState::recording(diktat);
const auto recAgent = SessionState::recording(agent);
const auto proc = SessionState::processing(diktat);
const auto idle = SessionState::idle();

} // namespace

TEST_P(Tastentabelle, Transitions)
{
    int i = 0;
    for (const Schritt& s : GetParam().schritte) {
        SCOPED_TRACE("step " + std::to_string(++i) + ": " + s.was);
        s.tun(*this);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tastentabelle,
    ::testing::Values(
        // A short tap latches the take; the next press of any hotkey ends it, its release does nothing.
        Szenario{"tap_latches",
                 {druecke(diktat), laeuft(), warte(0.34), loslassen(), ist(rec), freihaendig(true), warte(3),
                  druecke(agent), ist(proc), freihaendig(false), loslassen(), ist(proc), fertig(), ist(idle),
                  eingefuegt(1), klaenge({Klang::Pop})}},
        // Held for 0.35 s or more, the release ends the take.
        Szenario{"hold_ends_on_release", {druecke(diktat), laeuft(), warte(0.35), loslassen(), ist(proc), fertig()}},
        // A key typed while the hold hotkey is down cancels silently and reaches the application.
        Szenario{"stray_key_cancels_held_take",
                 {druecke(diktat), laeuft(), warte(1), andereTaste(true), ist(idle), klaenge({Klang::Pop}),
                  keineAufnahme(), loslassen(), ist(idle), eingefuegt(0)}},
        Szenario{"stray_key_in_latched_take",
                 {umschalten(diktat), laeuft(), andereTaste(false), ist(rec), freihaendig(true)}},
        // Escape asks; a second Escape keeps the take; Return on the question cancels with "Basso".
        Szenario{"escape_and_return",
                 {umschalten(diktat), laeuft(), escape(true), bestaetigung(true), klaenge({Klang::Pop, Klang::Tink}),
                  escape(true), bestaetigung(false), ist(rec), enter(false), escape(true), enter(true), ist(idle),
                  bestaetigung(false), klaenge({Klang::Pop, Klang::Tink, Klang::Tink, Klang::Basso}), keineAufnahme()}},
        Szenario{"confirmation_lapses_after_6s",
                 {umschalten(diktat), laeuft(), escape(true), warte(5.9), bestaetigung(true), warte(0.1),
                  bestaetigung(false), ist(rec)}},
        // A new question restarts the 6 s.
        Szenario{"confirmation_restarts",
                 {umschalten(diktat), laeuft(), escape(true), warte(5), escape(true), escape(true), warte(5),
                  bestaetigung(true), warte(1), bestaetigung(false)}},
        // Entering processing hides the question.
        Szenario{
            "processing_hides_confirmation",
            {umschalten(diktat), laeuft(), escape(true), umschalten(diktat), ist(proc), bestaetigung(false), fertig()}},
        // Return is swallowed during the first 20 s of processing only.
        Szenario{"return_blocked_20s",
                 {erkennungHaengt(), umschalten(diktat), laeuft(), warte(1), umschalten(diktat), ist(proc), enter(true),
                  warte(19.9), enter(true), warte(0.1), enter(false), escape(false)}},
        // A second hold press during dictation processing inserts at once, once.
        Szenario{"instant_insert_once",
                 {erkennungHaengt(), druecke(diktat), laeuft(), warte(1), loslassen(), druecke(diktat),
                  klaenge({Klang::Pop, Klang::Tink}), loslassen(), druecke(diktat), umschalten(diktat),
                  klaenge({Klang::Pop, Klang::Tink}), ist(proc)}},
        Szenario{"no_instant_insert_for_agent",
                 {erkennungHaengt(), druecke(agent), laeuft(), warte(1), loslassen(),
                  ist(SessionState::processing(agent)), druecke(diktat), druecke(agent), klaenge({Klang::Pop})}},
        // The whole recording limit: more than 900 s ends the take at the next tick.
        Szenario{"limit_900s", {umschalten(diktat), laeuft(), warte(900), ist(rec), warte(0.25), ist(proc), fertig()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SitzungTest, FinishAndCancelOutsideRecording)
{
    sitzung->finishRecording();
    EXPECT_EQ(state(), SessionState::idle());
    sitzung->cancel(true);
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_TRUE(klaenge().isEmpty());
    sitzung->cancel(false);
    EXPECT_EQ(klaenge(), QList<Klang>{Klang::Basso});
}

// ---- The start of a take ---------------------------------------------------------------------

TEST_F(SitzungTest, AHeldDictationIsRecognisedInsertedAndKept)
{
    nimmAuf();
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    ASSERT_TRUE(mikrofon.spiele(1.0));
    zeit->vorspulen(0.5);
    sitzung->keyReleased();
    EXPECT_EQ(state(), SessionState::processing(SessionMode::dictate));
    ASSERT_TRUE(warteAufEnde());

    EXPECT_EQ(state(), SessionState::idle());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);
    EXPECT_EQ(einfueger->eingefuegt[0].restore, einstellungen.clipboardRestore);
    EXPECT_TRUE(einfueger->eingefuegt[0].autoPaste);
    EXPECT_EQ(m_peer.anfragen(u"/api/transcribe"_s).size(), 1);
    // The entry follows the paste a moment later, once the other program has fetched the text.
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->history().isEmpty());
    zeit->vorspulen(SessionController::historieNachEinfuegen);
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    const HistoryItem item = store->history().first();
    EXPECT_EQ(item.raw, u"Hallo Welt"_s);
    EXPECT_EQ(item.cleaned, u"Hallo Welt"_s);
    EXPECT_EQ(item.mode, u"diktat"_s);
    EXPECT_EQ(item.appName, u"Kate"_s);
    EXPECT_EQ(item.bundleId, u"org.kde.kate"_s);
    EXPECT_DOUBLE_EQ(item.seconds, 0.5);
    EXPECT_TRUE(QFile::exists(QDir(DataStore::audioDirectory()).filePath(item.audioFile)));
    EXPECT_TRUE(aufnahmenImTemp().isEmpty());
    EXPECT_EQ(klaenge(), QList<Klang>{Klang::Pop});
    ASSERT_EQ(karten->umformungen.size(), 1);
    EXPECT_EQ(karten->umformungen[0], std::make_pair(u"Hallo Welt"_s, u"Hallo Welt"_s));
}

TEST_F(SitzungTest, APastedTakesEntryWaitingForItsMomentIsSafe)
{
    // While the entry waits, pruning leaves its recording alone.
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    QCoreApplication::processEvents();
    ASSERT_TRUE(store->history().isEmpty());
    store->pruneAudio();
    EXPECT_EQ(QDir(DataStore::audioDirectory()).entryList(QDir::Files).size(), 1);

    // A controller that goes before the moment (the program quits) hands the entry over at once.
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    sitzung.reset();
    ASSERT_EQ(store->history().size(), 2);
    EXPECT_EQ(store->history().first().raw, u"Hallo Welt"_s);
    EXPECT_EQ(QDir(DataStore::audioDirectory()).entryList(QDir::Files).size(), 2);
}

TEST_F(SitzungTest, ATakeStartedInOurOwnWindowKeepsThePreviousTarget)
{
    nimmAuf();
    sitzung->cancel(true);
    vordergrund->m_vorne = Anwendung{u"Velmora"_s, u"velmora"_s, 1, 2};
    nimmAuf();
    EXPECT_EQ(sitzung->targetApp(), editor);
    sitzung->cancel(true);
    // Run from its build folder, the program's windows have no desktop id: its process tells.
    vordergrund->m_vorne = Anwendung{u"Velmora"_s, {}, QCoreApplication::applicationPid(), 3};
    nimmAuf();
    EXPECT_EQ(sitzung->targetApp(), editor);
    sitzung->cancel(true);
    vordergrund->m_vorne.reset();
    nimmAuf();
    EXPECT_EQ(sitzung->targetApp(), std::nullopt);
}

TEST_F(SitzungTest, AMicrophoneThatFailsOnceStillStarts)
{
    mikrofon.startFehler = 1;
    nimmAuf();
    EXPECT_EQ(mikrofon.starts, 2);
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
}

TEST_F(SitzungTest, AMicrophoneThatFailsTwiceShowsItsSentenceAndReturnsToIdle)
{
    mikrofon.startFehler = 2;
    sitzung->keyPressed(diktat);
    ASSERT_TRUE(warteBis([this] { return state().ist(Art::error); }));
    const QString satz = u"Mikrofon nicht bereit — bitte nochmal versuchen"_s;
    EXPECT_EQ(state(), SessionState::error(satz));
    ASSERT_EQ(klangProtokoll->gespielt.size(), 1);
    EXPECT_EQ(klangProtokoll->gespielt[0], std::make_pair(Klang::Basso, 0.12));
    ASSERT_TRUE(warteBis([this] { return !karten->fehler.isEmpty(); }));
    EXPECT_EQ(karten->fehler, QStringList{satz});
    // The clock stopped: time passing changes nothing until the reset.
    zeit->vorspulen(3.9);
    EXPECT_EQ(sitzung->elapsed(), 0);
    EXPECT_TRUE(state().ist(Art::error));
    zeit->vorspulen(0.1);
    EXPECT_EQ(state(), SessionState::idle());
}

TEST_F(SitzungTest, AHotkeyInTheErrorStateStartsATakeTheResetLeavesAlone)
{
    mikrofon.startFehler = 2;
    sitzung->keyPressed(diktat);
    ASSERT_TRUE(warteBis([this] { return state().ist(Art::error); }));
    zeit->vorspulen(2);
    nimmAuf();
    zeit->vorspulen(2.5);
    EXPECT_EQ(state(), SessionState::recording(diktat));
}

TEST_F(SitzungTest, TheClockCountsFromTheMomentTheMicrophoneRuns)
{
    mikrofon.sperren();
    sitzung->keyPressed(diktat);
    zeit->vorspulen(1.0);
    EXPECT_DOUBLE_EQ(sitzung->elapsed(), 1.0);
    mikrofon.freigeben();
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    EXPECT_EQ(sitzung->elapsed(), 0);
    zeit->vorspulen(0.5);
    EXPECT_DOUBLE_EQ(sitzung->elapsed(), 0.5);
}

TEST_F(SitzungTest, AKeyReleasedBeforeTheMicrophoneRunsEndsTheTakeWithoutPop)
{
    mikrofon.sperren();
    sitzung->keyPressed(diktat);
    zeit->vorspulen(0.5);
    sitzung->keyReleased();
    EXPECT_EQ(state(), SessionState::processing(diktat));
    mikrofon.freigeben();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_FALSE(klaenge().contains(Klang::Pop));
    EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));
}

// ---- The processing of a take ----------------------------------------------------------------

struct LaengenFall {
    double sekunden;
    const char* erkannt;
    bool verarbeitet;
    std::optional<QString> fehler;
    bool imVerlauf;
};

TEST_F(SitzungTest, ShortTakesAndEmptyResults)
{
    const QList<LaengenFall> faelle = {
        {0.39, "Hallo", false, std::nullopt, false},
        {0.4, "Hallo", true, std::nullopt, true},
        {1.9, "", true, std::nullopt, false},
        {2.0, "", true, u"Keine Sprache erkannt — Aufnahme liegt im Verlauf"_s, true},
    };
    for (const LaengenFall& fall : faelle) {
        SCOPED_TRACE(fall.sekunden);
        m_peer.vergiss();
        m_peer.antworteImmer(u"/api/transcribe"_s, text(fall.erkannt));
        const qsizetype vorher = store->history().size();
        nimmAuf();
        zeit->vorspulen(fall.sekunden);
        sitzung->keyReleased();
        ASSERT_TRUE(warteAufEnde());
        EXPECT_EQ(!m_peer.anfragen(u"/api/transcribe"_s).isEmpty(), fall.verarbeitet);
        if (fall.fehler) {
            EXPECT_EQ(state(), SessionState::error(*fall.fehler));
            zeit->vorspulen(3.9);
            EXPECT_TRUE(state().ist(Art::error));
            zeit->vorspulen(0.1);
        }
        EXPECT_EQ(state(), SessionState::idle());
        zeit->vorspulen(SessionController::historieNachEinfuegen);
        ASSERT_TRUE(warteBis([&] { return store->history().size() == vorher + (fall.imVerlauf ? 1 : 0); }));
        if (fall.imVerlauf) {
            const HistoryItem item = store->history().first();
            EXPECT_EQ(item.raw, QString::fromUtf8(fall.erkannt));
            EXPECT_TRUE(QFile::exists(QDir(DataStore::audioDirectory()).filePath(item.audioFile)));
        }
        EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));
    }
    // Dropped takes left nothing in the audio folder: the two kept recordings are all.
    EXPECT_EQ(QDir(DataStore::audioDirectory()).entryList(QDir::Files).size(), 2);
}

TEST_F(SitzungTest, AnAgentTakeWithoutSpeechIsStoredAsDictationItsFailureAsAgent)
{
    m_peer.antworte(u"/api/transcribe"_s, text(""));
    nimmAuf(agent);
    zeit->vorspulen(2.5);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    EXPECT_EQ(store->history().first().mode, u"diktat"_s);

    zeit->vorspulen(4);
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(state().ist(Art::error));
    EXPECT_TRUE(state().meldung().endsWith(u" — Aufnahme liegt im Verlauf"_s));
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 2; }));
    EXPECT_EQ(store->history().first().mode, u"agent"_s);
    EXPECT_TRUE(sitzung->chat().isEmpty());
    zeit->vorspulen(4.9);
    EXPECT_TRUE(state().ist(Art::error));
    zeit->vorspulen(0.1);
    EXPECT_EQ(state(), SessionState::idle());
}

TEST_F(SitzungTest, ATakeWithoutTheServicesAddressSaysSoNotThatTheUserIsSignedOut)
{
    // An installation without addresses and a user never signed in: the missing address is the cause.
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    umgebungAendern([](Dienstumgebung& u) {
        u.installation.dienstBasis = {};
        u.installation.anmeldeBasis = {};
    });
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(state().ist(Art::error));
    // The sentence goes on after the dash: its full stop goes.
    const QString ursache = u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s;
    EXPECT_EQ(state().meldung(), u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig — Aufnahme liegt im Verlauf"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
    // The recording is kept for a later try, and its entry keeps what failed, in the history file too.
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    const auto gespeichert = [this] {
        const QJsonArray eintraege = QJsonDocument::fromJson(TempHome::read(m_home.data(u"history.json"_s))).array();
        return eintraege.isEmpty() ? QJsonObject() : eintraege.first().toObject();
    };
    ASSERT_TRUE(warteBis([&] { return !gespeichert().isEmpty(); }));
    EXPECT_EQ(gespeichert().value(u"error"_s).toString(), ursache);
    EXPECT_EQ(gespeichert().value(u"appName"_s).toString(), editor.name);
}

TEST_F(SitzungTest, AFailureWhoseRecordingCouldNotBeKeptShowsTheBareSentenceAndDeletesIt)
{
    // A file where the audio folder belongs: nothing can be moved into it.
    const QString ordner = DataStore::audioDirectory();
    QDir(ordner).removeRecursively();
    TempHome::write(ordner, "kein Ordner");
    m_peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::json(503, R"({"error":"busy"})"));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_TRUE(state().ist(Art::error));
    EXPECT_FALSE(state().meldung().contains(u"Verlauf"_s)) << state().meldung().toStdString();
    zeit->vorspulen(1);
    EXPECT_TRUE(store->history().isEmpty());
    EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));
}

TEST_F(SitzungTest, AHotkeyDuringRecognitionSkipsTheLanguageModel)
{
    einstellungen.polishLevel = PolishLevel::standard;
    m_peer.antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteBis([this] { return m_peer.zurueckgehaltene().size() == 1; }));
    sitzung->keyPressed(diktat);
    m_peer.freigeben(0, text("ähm hallo welt"));
    ASSERT_TRUE(warteAufEnde());
    EXPECT_TRUE(m_peer.anfragen(u"/api/llm"_s).isEmpty());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_FALSE(einfueger->eingefuegt[0].text.contains(u"ähm"_s));
}

TEST_F(SitzungTest, AHotkeyDuringPolishInsertsTheInstantTextAndTheLateAnswerChangesNothing)
{
    einstellungen.polishLevel = PolishLevel::standard;
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteBis([this] { return m_peer.zurueckgehaltene().size() == 1; }));
    sitzung->keyPressed(diktat);
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);
    m_peer.freigeben(0, text("Poliert."));
    zeit->vorspulen(SessionController::historieNachEinfuegen);
    ASSERT_TRUE(netzRuhig());
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(store->history().size(), 1);
}

TEST_F(SitzungTest, ASpokenSendCommand)
{
    UserDefaults::geteilt()->setzen(DefaultsKey::experimentEnter, true);
    // Only the command: Return at once, nothing stored or pasted.
    m_peer.antworte(u"/api/transcribe"_s, text("abschicken"));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(einfueger->returns, 1);
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
    EXPECT_EQ(state(), SessionState::idle());

    // Text and command: pasted, Return 0.25 s later.
    m_peer.antworte(u"/api/transcribe"_s, text("Bis morgen. Abschicken."));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Bis morgen."_s);
    zeit->vorspulen(0.24);
    EXPECT_EQ(einfueger->returns, 1);
    zeit->vorspulen(0.01);
    EXPECT_EQ(einfueger->returns, 2);
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));

    // Clipboard only: "copied" for 2.6 s, no card, no Return.
    einstellungen.pasteMode = PasteMode::clipboardOnly;
    m_peer.antworte(u"/api/transcribe"_s, text("Bis morgen. Abschicken."));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(state(), SessionState::copied());
    EXPECT_FALSE(einfueger->eingefuegt.last().autoPaste);
    zeit->vorspulen(2.59);
    EXPECT_EQ(state(), SessionState::copied());
    zeit->vorspulen(0.01);
    EXPECT_EQ(state(), SessionState::idle());
    zeit->vorspulen(1);
    EXPECT_EQ(einfueger->returns, 2);
    EXPECT_EQ(karten->umformungen.size(), 1);
    UserDefaults::geteilt()->setzen(DefaultsKey::experimentEnter, false);
}

TEST_F(SitzungTest, TheWatchdogEndsAHangingTakeAndItsLateResultChangesNothing)
{
    m_peer.antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    nimmAuf();
    zeit->vorspulen(3);
    sitzung->keyReleased();
    ASSERT_TRUE(warteBis([this] { return m_peer.zurueckgehaltene().size() == 1; }));
    // Pruning leaves the recording of a take being processed alone, though no item names it yet.
    store->pruneAudio();
    EXPECT_EQ(QDir(DataStore::audioDirectory()).entryList(QDir::Files).size(), 1);
    zeit->vorspulen(122.9);
    EXPECT_EQ(state(), SessionState::processing(diktat));
    zeit->vorspulen(0.1);
    EXPECT_EQ(state(), SessionState::error(u"Verarbeitung hing — Aufnahme liegt im Verlauf"_s));
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    const HistoryItem wache = store->history().first();
    EXPECT_EQ(wache.mode, u"diktat"_s);
    EXPECT_FALSE(wache.audioFile.isEmpty());
    EXPECT_NE(wache.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s, wache.audioFile);

    // The late answer: no paste, no second item, no state change.
    m_peer.freigeben(0, text("zu spät"));
    ASSERT_TRUE(netzRuhig());
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
    EXPECT_EQ(store->history().size(), 1);
    EXPECT_TRUE(state().ist(Art::error));
    zeit->vorspulen(4);
    EXPECT_EQ(state(), SessionState::idle());
}

TEST_F(SitzungTest, AWatchdogAfterItsTakeEndedDoesNothing)
{
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    nimmAuf();
    zeit->vorspulen(125);
    EXPECT_EQ(state(), SessionState::recording(diktat));
    EXPECT_EQ(store->history().size(), 1);
}

// ---- The agent answer and chat ---------------------------------------------------------------

QJsonArray gesendeteNachrichten(const PeerAnfrage& anfrage)
{
    return QJsonDocument::fromJson(anfrage.inhalt).object().value(u"messages"_s).toArray();
}

TEST_F(SitzungTest, AnAgentTakeIsAnsweredShownStoredAndInsertedIntoItsApplication)
{
    ASSERT_TRUE(agentAntwort("Schreib eine Absage", "Leider nein."));
    EXPECT_EQ(state(), SessionState::agentResult());
    EXPECT_EQ(sitzung->agentText(), u"Leider nein."_s);
    ASSERT_EQ(sitzung->chat().size(), 2);
    EXPECT_EQ(sitzung->chat()[0].role, u"user"_s);
    EXPECT_EQ(sitzung->chat()[0].text, u"Schreib eine Absage"_s);
    EXPECT_EQ(sitzung->chat()[1].role, u"assistant"_s);
    EXPECT_EQ(gesendeteNachrichten(m_peer.anfragen(u"/api/llm"_s).last()).size(), 1);
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    EXPECT_EQ(store->history().first().mode, u"agent"_s);
    EXPECT_EQ(store->history().first().cleaned, u"Leider nein."_s);

    // The editor lost the focus meanwhile: it is activated, the paste follows 0.18 s later once the
    // editor is in front, and not before, however slow the window manager is.
    vordergrund->m_vorne = Anwendung{u"Terminal"_s, u"org.kde.konsole"_s, 9, 99};
    EXPECT_TRUE(sitzung->enterPressed());
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_TRUE(sitzung->chat().isEmpty());
    EXPECT_EQ(vordergrund->aktiviert, QList<Anwendung>{editor});
    zeit->vorspulen(0.17);
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
    zeit->vorspulen(0.5);
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty()) << "pasted into the terminal";
    vordergrund->m_vorne = editor;
    zeit->vorspulen(0.05);
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Leider nein."_s);
    EXPECT_TRUE(einfueger->eingefuegt[0].autoPaste);
}

// A window that never comes to the front still gets its answer after two seconds, as it would
// without waiting: the paste goes where the focus is then.
TEST_F(SitzungTest, AnAgentAnswerWhoseWindowNeverComesToTheFrontIsPastedAfterTwoSeconds)
{
    ASSERT_TRUE(agentAntwort("Schreib eine Absage", "Leider nein."));
    vordergrund->m_vorne = Anwendung{u"Terminal"_s, u"org.kde.konsole"_s, 9, 99};
    sitzung->insertAgentResult();
    zeit->vorspulen(1.9);
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
    zeit->vorspulen(0.2);
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
}

TEST_F(SitzungTest, AWakePhraseTurnsADictationIntoACommand)
{
    m_peer.antworte(u"/api/transcribe"_s, text("Hey Velmora, wie spät ist es"));
    m_peer.antworte(u"/api/llm"_s, text("Zwölf Uhr."));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(state(), SessionState::agentResult());
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    EXPECT_EQ(store->history().first().raw, u"Hey Velmora, wie spät ist es"_s);
    EXPECT_EQ(store->history().first().mode, u"agent"_s);
    // The target is frontmost: the answer is pasted at once.
    sitzung->insertAgentResult();
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_TRUE(vordergrund->aktiviert.isEmpty());
}

TEST_F(SitzungTest, FollowUpsByVoiceAndInWriting)
{
    ASSERT_TRUE(agentAntwort("Erste Frage", "Erste Antwort"));

    // Spaces only: nothing.
    sitzung->sendChat(u"  \n "_s);
    EXPECT_EQ(sitzung->chat().size(), 2);

    // A typed follow-up that fails leaves a warning and the unanswered turn in the conversation.
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    sitzung->sendChat(u" Zweite Frage "_s);
    EXPECT_EQ(state(), SessionState::processing(agent));
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(state(), SessionState::agentResult());
    ASSERT_EQ(sitzung->chat().size(), 4);
    EXPECT_EQ(sitzung->chat()[2].text, u"Zweite Frage"_s);
    EXPECT_TRUE(sitzung->chat()[3].text.startsWith(u"\u26A0\uFE0F "_s));
    EXPECT_EQ(sitzung->agentText(), u"Erste Antwort"_s);

    m_peer.antworte(u"/api/llm"_s, text("Dritte Antwort"));
    sitzung->sendChat(u"Dritte Frage"_s);
    ASSERT_TRUE(warteAufEnde());
    const QJsonArray gesendet = gesendeteNachrichten(m_peer.anfragen(u"/api/llm"_s).last());
    ASSERT_EQ(gesendet.size(), 4);
    EXPECT_EQ(gesendet[2].toObject().value(u"content"_s).toString(), u"Zweite Frage"_s);
    EXPECT_EQ(gesendet[3].toObject().value(u"content"_s).toString(), u"Dritte Frage"_s);
    EXPECT_EQ(sitzung->agentText(), u"Dritte Antwort"_s);
    // Typed follow-ups write no history.
    EXPECT_EQ(store->history().size(), 1);

    // A spoken follow-up with the agent hotkey keeps the conversation; the dictation hotkey does not.
    m_peer.antworte(u"/api/transcribe"_s, text("Vierte Frage"));
    m_peer.antworte(u"/api/llm"_s, text("Vierte Antwort"));
    nimmAuf(agent);
    // Both questions without their failed answer, the third answer.
    EXPECT_EQ(sitzung->agentConversation().size(), 5);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(gesendeteNachrichten(m_peer.anfragen(u"/api/llm"_s).last()).size(), 6);
    nimmAuf(diktat);
    EXPECT_TRUE(sitzung->agentConversation().isEmpty());
}

TEST_F(SitzungTest, TheWatchdogOfAnAnsweredTakeLeavesALaterTypedFollowUpAlone)
{
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(state(), SessionState::agentResult());
    ASSERT_EQ(store->history().size(), 1);

    // The follow-up is typed long after, and its answer takes a while: the take's watchdog
    // (122 s after its processing began) falls due meanwhile.
    zeit->vorspulen(100);
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->sendChat(u"Noch etwas"_s);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    zeit->vorspulen(25);
    EXPECT_EQ(state(), SessionState::processing(agent));
    EXPECT_EQ(store->history().size(), 1) << "no empty item of a hanging processing";

    m_peer.freigeben(0, text("Spaete Antwort"));
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(state(), SessionState::agentResult());
    EXPECT_EQ(sitzung->agentText(), u"Spaete Antwort"_s);
}

TEST_F(SitzungTest, ATypedFollowUpWithoutAnAnswerEndsAfterItsTimeLimit)
{
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->sendChat(u"Noch etwas"_s);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    zeit->vorspulen(SessionController::chatFrist - 0.1);
    EXPECT_EQ(state(), SessionState::processing(agent));
    zeit->vorspulen(0.1);
    EXPECT_EQ(state(), SessionState::agentResult());
    ASSERT_EQ(sitzung->chat().size(), 4);
    EXPECT_TRUE(sitzung->chat()[3].text.startsWith(u"\u26A0\uFE0F "_s));

    // The answer that comes after it changes nothing.
    m_peer.freigeben(0, text("Zu spaet"));
    QTest::qWait(200);
    EXPECT_EQ(sitzung->chat().size(), 4);
    EXPECT_EQ(sitzung->agentText(), u"Antwort"_s);
}

TEST_F(SitzungTest, AnAnswerToADismissedChatIsDropped)
{
    m_peer.antworte(u"/api/transcribe"_s, text("Frage"));
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->sendChat(u"Noch was"_s);
    ASSERT_TRUE(warteBis([this] { return m_peer.zurueckgehaltene().size() == 1; }));
    // Escape does nothing while the answer is pending; the panel's close button dismisses.
    EXPECT_FALSE(sitzung->escapePressed());
    sitzung->dismissAgent();
    m_peer.freigeben(0, text("Späte Antwort"));
    ASSERT_TRUE(netzRuhig());
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_TRUE(sitzung->chat().isEmpty());
    EXPECT_TRUE(sitzung->agentText().isEmpty());
}

TEST_F(SitzungTest, WhileAnAnswerIsShown)
{
    m_peer.antworteImmer(u"/api/transcribe"_s, text("Frage"));
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(state(), SessionState::agentResult());
    // The dictation toggle does nothing; the agent toggle starts a latched follow-up.
    sitzung->handsFreeTogglePressed(diktat);
    EXPECT_EQ(state(), SessionState::agentResult());
    sitzung->handsFreeTogglePressed(agent);
    EXPECT_EQ(state(), SessionState::recording(agent));
    EXPECT_TRUE(sitzung->handsFree());
    EXPECT_EQ(sitzung->agentConversation().size(), 2);
    sitzung->cancel(true);
    // Escape dismisses an answer.
    m_peer.antworte(u"/api/transcribe"_s, text("Frage"));
    nimmAuf(agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_TRUE(sitzung->escapePressed());
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_TRUE(sitzung->agentText().isEmpty());
}

// ---- Recognition on the device -----------------------------------------------------------------

namespace {

class AufDemGeraet : public SitzungTest
{
public:
    AufDemGeraet()
    {
        einstellungen.language = u"en"_s;
        einstellungen.erkennung = u"lokal"_s;
        baueSitzung();
    }

    /// A take of `sekunden` on the clock into which `samples` are spoken.
    void take(std::span<const qint16> samples, double sekunden)
    {
        sitzung->keyPressed(diktat);
        ASSERT_TRUE(warteBis([this] { return klaenge().count(Klang::Pop) > pops; }));
        ++pops;
        ASSERT_TRUE(mikrofon.spiele(samples));
        zeit->vorspulen(sekunden);
        sitzung->keyReleased();
        ASSERT_TRUE(warteAufEnde());
    }
    qsizetype pops = 0;
};

} // namespace

TEST_F(AufDemGeraet, ASpokenTakeIsRecognisedWithoutUpload)
{
    ASSERT_TRUE(warteBis([this] { return sitzung->lokalMoeglich(); })) << "the English model did not load";
    const std::vector<qint16> rede = testaufnahme();
    take(rede, 3);
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text.toLower(), u"go forward ten meters"_s);
    EXPECT_TRUE(m_peer.anfragen(u"/api/transcribe"_s).isEmpty());
}

TEST_F(AufDemGeraet, NothingRecognisedFallsBackToTheWholeFileWhenItHoldsSound)
{
    ASSERT_TRUE(warteBis([this] { return sitzung->lokalMoeglich(); }));
    // 44 bytes of header and 10,026 frames: 20,096 bytes count as no sound.
    const std::vector<qint16> stilleKurz(10026, 0);
    take(stilleKurz, 1);
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_TRUE(einfueger->eingefuegt.isEmpty());
    EXPECT_TRUE(m_peer.anfragen(u"/api/transcribe"_s).isEmpty());

    // One frame more holds sound: the whole recording is uploaded.
    const std::vector<qint16> stille(10027, 0);
    take(stille, 1);
    EXPECT_EQ(m_peer.anfragen(u"/api/transcribe"_s).size(), 1);
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);
}

TEST_F(SitzungTest, KeysFromAnotherThreadActOnTheMainThread)
{
    std::atomic<bool> fertig = false;
    std::optional<bool> escape;
    std::thread tap([&] {
        sitzung->handsFreeTogglePressed(diktat);
        // Escape waits for the main thread's answer.
        escape = sitzung->escapePressed();
        fertig = true;
    });
    ASSERT_TRUE(warteBis([&] { return fertig.load(); }));
    tap.join();
    EXPECT_EQ(escape, true);
    EXPECT_EQ(state(), SessionState::recording(diktat));
    EXPECT_TRUE(sitzung->confirmingCancel());
}

TEST_F(AufDemGeraet, ALanguageTheDeviceCannotRecogniseGoesToTheCloud)
{
    // The English model loaded; then the language changes to one without a model on this device.
    ASSERT_TRUE(warteBis([this] { return sitzung->lokalMoeglich(); }));
    einstellungen.language = u"de"_s;
    take(testaufnahme(), 3);
    EXPECT_FALSE(m_peer.anfragen(u"/api/transcribe"_s).isEmpty());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1) << ::testing::PrintToString(state());
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);
    zeit->vorspulen(SessionController::historieNachEinfuegen);
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    EXPECT_EQ(store->history().first().cleaned, u"Hallo Welt"_s);
}

// ---- A microphone that hangs -----------------------------------------------------------------

TEST_F(SitzungTest, AMicrophoneStartThatHangsFailsTheTakeAndTheNextTakeWorks)
{
    mikrofon.sperren();
    sitzung->keyPressed(diktat);
    // The capture thread is in the microphone's start, which hangs there.
    ASSERT_TRUE(warteBis([this] {
        const QMutexLocker lock(&mikrofon.schloss);
        return mikrofon.wartet;
    }));
    zeit->vorspulen(SessionController::mikrofonFrist - 0.1);
    EXPECT_EQ(state(), SessionState::recording(diktat));
    zeit->vorspulen(0.1);
    ASSERT_TRUE(state().ist(Art::error));
    EXPECT_TRUE(state().meldung().contains(u"Mikrofon"_s)) << state().meldung().toStdString();
    ASSERT_TRUE(warteBis([this] { return !karten->fehler.isEmpty(); }));
    zeit->vorspulen(4);
    EXPECT_EQ(state(), SessionState::idle());

    // The hanging start comes back at last: what it opened is closed and left no file.
    sitzung->keyReleased();
    mikrofon.freigeben();
    // The late start put its tap on and the take's end took it off again: the input it opened is
    // not left running.
    EXPECT_TRUE(warteBis([this] {
        const QMutexLocker lock(&mikrofon.schloss);
        return mikrofon.starts == 1 && !mikrofon.abgriff;
    }));
    EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));

    // The next take records on a fresh thread and is recognised.
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_EQ(einfueger->eingefuegt[0].text, u"Hallo Welt"_s);
}

TEST_F(SitzungTest, AMicrophoneStopThatHangsKeepsTheRecordingAndReturnsToIdle)
{
    nimmAuf();
    zeit->vorspulen(2);
    mikrofon.stopSperren();
    sitzung->keyReleased();
    EXPECT_EQ(state(), SessionState::processing(diktat));
    zeit->vorspulen(SessionController::mikrofonFrist);
    ASSERT_TRUE(state().ist(Art::error));
    EXPECT_TRUE(state().meldung().startsWith(u"Das Mikrofon antwortet beim Beenden nicht"_s))
        << state().meldung().toStdString();

    // What was recorded is in the history with its recording.
    ASSERT_TRUE(warteBis([this] { return store->history().size() == 1; }));
    const HistoryItem item = store->history().first();
    EXPECT_TRUE(item.cleaned.isEmpty());
    EXPECT_DOUBLE_EQ(item.seconds, 2);
    const QFileInfo wav(QDir(DataStore::audioDirectory()).filePath(item.audioFile));
    ASSERT_TRUE(wav.isFile());
    EXPECT_GT(wav.size(), 44 + 16000) << "0.6 s of speech at 16 kHz";
    zeit->vorspulen(5);
    EXPECT_EQ(state(), SessionState::idle());

    // The stop that comes back at last leaves nothing behind; the next take works.
    mikrofon.freigeben();
    EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));
    nimmAuf();
    zeit->vorspulen(1);
    sitzung->keyReleased();
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
    zeit->vorspulen(SessionController::historieNachEinfuegen);
    EXPECT_TRUE(warteBis([this] { return store->history().size() == 2; }));
}

TEST_F(SitzungTest, QuittingDoesNotWaitForAHangingMicrophone)
{
    nimmAuf();
    zeit->vorspulen(1);
    mikrofon.stopSperren();
    sitzung->cancel(true);
    QElapsedTimer uhr;
    uhr.start();
    sitzung.reset();
    // The test's controller waits 0.3 s for its audio thread.
    EXPECT_LT(uhr.elapsed(), 2000);
    mikrofon.freigeben();
    EXPECT_TRUE(warteBis([] { return aufnahmenImTemp().isEmpty(); }));
}

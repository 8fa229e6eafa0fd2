// The hotkey tap's decisions: which key events become which session calls, and which are
// swallowed, for the settings record's key codes and flags.
#include "session/HotkeyTap.h"

#include "core/TastenPause.h"
#include "core/UserDefaults.h"
#include "session/Mitteilungen.h"
#include "session/SitzungTest.h"

using namespace Qt::StringLiterals;

namespace {

using Art = SessionState::Art;
using Typ = KeyEvent::Type;
namespace F = ModifierFlag;
namespace K = KeyCode;
constexpr quint64 capsLock = 0x10000;

/// A key source that only records what the tap asks of it.
class Tastenquelle : public Tastatur
{
public:
    bool starte(Empfaenger e) override
    {
        empfaenger = std::move(e);
        return true;
    }
    void stoppe() override { empfaenger = nullptr; }
    bool laeuft() const override { return bool(empfaenger); }
    void setzeGriffe(const QList<Griff>& g) override { griffe = g; }

    Empfaenger empfaenger;
    QList<Griff> griffe;
};

class HotkeyTapTest : public SitzungTest
{
public:
    HotkeyTapTest()
    {
        tap.setSession(sitzung.get());
        tap.setConfig([this] { return einstellungen; });
        tap.onUserPaste = [this] { ++userPastes; };
        EXPECT_TRUE(tap.start());
        QObject::connect(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz, &tap, [this] { ++meeting; });
        QObject::connect(Mitteilungen::geteilt(), &Mitteilungen::zettel, &tap, [this] { ++zettel; });
    }

    /// Sends one event through the key source; returns whether it was swallowed.
    bool taste(Typ typ, qint64 code, quint64 flags = 0, bool marker = false)
    {
        return quelle->empfaenger(KeyEvent{typ, code, flags, marker});
    }
    bool modifier(qint64 code, quint64 flags) { return taste(Typ::flagsChanged, code, flags); }
    bool runter(qint64 code, quint64 flags = 0) { return taste(Typ::keyDown, code, flags); }
    bool hoch(qint64 code, quint64 flags = 0) { return taste(Typ::keyUp, code, flags); }
    /// A key pressed and let go; whether its press was swallowed.
    bool tippe(qint64 code, quint64 flags = 0, bool marker = false)
    {
        const bool geschluckt = taste(Typ::keyDown, code, flags, marker);
        taste(Typ::keyUp, code, flags, marker);
        return geschluckt;
    }
    bool laeuftMikrofon()
    {
        return warteBis([this] { return klaenge().contains(Klang::Pop); });
    }

    std::shared_ptr<Tastenquelle> quelle = std::make_shared<Tastenquelle>();
    HotkeyTap tap{quelle};
    int userPastes = 0;
    int meeting = 0;
    int zettel = 0;
};

} // namespace

TEST_F(HotkeyTapTest, AModifierOnlyHotkeyActsOnItsOwnKeyAndIsNeverSwallowed)
{
    // Left Control is not the right Control of the dictation hotkey.
    EXPECT_FALSE(modifier(K::leftControl, F::control));
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_FALSE(modifier(K::leftControl, 0));

    EXPECT_FALSE(modifier(K::rightControl, F::control));
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    ASSERT_TRUE(laeuftMikrofon());
    // A second change with the flag still set (the other Control) does not press again.
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    zeit->vorspulen(0.5);
    EXPECT_FALSE(modifier(K::rightControl, 0));
    EXPECT_TRUE(state().ist(Art::processing));
    ASSERT_TRUE(warteAufEnde());
}

TEST_F(HotkeyTapTest, TheReleaseHiddenByTheOtherSideIsSeenWhenTheFlagClears)
{
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    ASSERT_TRUE(laeuftMikrofon());
    zeit->vorspulen(1);
    // Left Control goes down while the right is held, then the right goes up: the flag stays set.
    EXPECT_FALSE(modifier(K::leftControl, F::control));
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    EXPECT_TRUE(state().ist(Art::recording));
    // The next change of the right key with the flag clear is its release.
    EXPECT_FALSE(modifier(K::rightControl, 0));
    EXPECT_TRUE(state().ist(Art::processing));
    ASSERT_TRUE(warteAufEnde());
}

TEST_F(HotkeyTapTest, AKeyHotkeyIsSwallowedItsRepeatIgnoredItsLateReleaseStillSeen)
{
    const quint64 ctrlAlt = F::control | F::option;
    // Hands-free: Control+Option+Space; Caps Lock does not matter.
    EXPECT_TRUE(runter(K::space, ctrlAlt | capsLock));
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    EXPECT_TRUE(sitzung->handsFree());
    EXPECT_TRUE(runter(K::space, ctrlAlt));    // auto-repeat
    EXPECT_TRUE(runter(K::space, F::control)); // auto-repeat after Option went up
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    // Released after its modifiers: still its release, swallowed.
    EXPECT_TRUE(hoch(K::space, 0));
    // Space alone is no hotkey and reaches the application.
    EXPECT_FALSE(runter(K::space, 0));
    EXPECT_FALSE(hoch(K::space, 0));
    ASSERT_TRUE(laeuftMikrofon());
    EXPECT_TRUE(runter(K::a, ctrlAlt));
    EXPECT_TRUE(state().ist(Art::processing));
    EXPECT_TRUE(hoch(K::a, ctrlAlt));
    ASSERT_TRUE(warteAufEnde());
}

TEST_F(HotkeyTapTest, OptionMAndOptionS)
{
    struct Fall {
        qint64 code;
        quint64 flags;
        bool schalterAn;
        bool geschluckt;
        int meeting;
        int zettel;
    };
    const QList<Fall> faelle = {
        {K::m, F::option, true, true, 1, 0},
        {K::m, F::option | capsLock, true, true, 1, 0},
        {K::m, F::option | F::shift, true, false, 0, 0},
        {K::m, F::option, false, false, 0, 0},
        {K::s, F::option, true, true, 0, 1},
        {K::s, F::option | F::command, true, false, 0, 0},
        {K::s, F::option, false, false, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.code) + " " + std::to_string(fall.flags) + " "
                     + std::to_string(fall.schalterAn));
        meeting = zettel = 0;
        UserDefaults::geteilt()->setzen(DefaultsKey::mitschreiberKurzbefehl, fall.schalterAn);
        UserDefaults::geteilt()->setzen(DefaultsKey::zettelKurzbefehl, fall.schalterAn);
        EXPECT_EQ(runter(fall.code, fall.flags), fall.geschluckt);
        EXPECT_FALSE(hoch(fall.code, fall.flags));
        QCoreApplication::processEvents();
        EXPECT_EQ(meeting, fall.meeting);
        EXPECT_EQ(zettel, fall.zettel);
        EXPECT_EQ(state(), SessionState::idle());
    }
    UserDefaults::geteilt()->setzen(DefaultsKey::mitschreiberKurzbefehl, true);
    UserDefaults::geteilt()->setzen(DefaultsKey::zettelKurzbefehl, true);
}

TEST_F(HotkeyTapTest, ReturnEscapeAndOtherKeysGoToTheSessionOnlyWhileATakeRuns)
{
    // Idle: nothing but the hotkeys is swallowed.
    EXPECT_FALSE(tippe(K::escape));
    EXPECT_FALSE(tippe(K::returnKey));
    EXPECT_FALSE(tippe(K::a));

    // A latched take: Escape asks, Return confirms; both swallowed.
    EXPECT_TRUE(runter(K::space, F::control | F::option));
    EXPECT_TRUE(hoch(K::space, F::control | F::option));
    ASSERT_TRUE(laeuftMikrofon());
    EXPECT_FALSE(tippe(K::a));
    EXPECT_TRUE(state().ist(Art::recording));
    // Escape held: its repeats ask nothing again.
    EXPECT_TRUE(runter(K::escape));
    EXPECT_TRUE(runter(K::escape));
    EXPECT_FALSE(hoch(K::escape));
    EXPECT_TRUE(sitzung->confirmingCancel());
    EXPECT_EQ(klaenge().count(Klang::Tink), 1);
    EXPECT_TRUE(tippe(K::keypadEnter));
    EXPECT_EQ(state(), SessionState::idle());

    // Return with Shift during the first 20 s of processing is swallowed.
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    ASSERT_TRUE(warteBis([this] { return klaenge().count(Klang::Pop) == 2; }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    zeit->vorspulen(1);
    EXPECT_FALSE(modifier(K::rightControl, 0));
    ASSERT_TRUE(state().ist(Art::processing));
    EXPECT_TRUE(tippe(K::returnKey, F::shift));
    EXPECT_FALSE(tippe(K::escape));
}

TEST_F(HotkeyTapTest, AKeyTypedWhileTheHoldHotkeyIsDownCancelsAndStillReachesTheApplication)
{
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    ASSERT_TRUE(laeuftMikrofon());
    EXPECT_FALSE(runter(K::a, F::control));
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_FALSE(klaenge().contains(Klang::Basso));
    // Its release changes nothing.
    EXPECT_FALSE(modifier(K::rightControl, 0));
    EXPECT_EQ(state(), SessionState::idle());
}

TEST_F(HotkeyTapTest, OnlyTheUsersOwnPasteRunsAPendingRestore)
{
    EXPECT_FALSE(tippe(K::v, F::control, true));
    EXPECT_FALSE(tippe(K::v, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(userPastes, 0);
    EXPECT_FALSE(tippe(K::v, F::control));
    EXPECT_FALSE(tippe(K::v, F::control | F::shift));
    QCoreApplication::processEvents();
    EXPECT_EQ(userPastes, 2);
}

TEST_F(HotkeyTapTest, TheSourceHoldsBackOnlyWhatMayBeSwallowed)
{
    const Griff handsFree{K::space, F::control | F::option};
    const Griff agentHandsFree{K::a, F::control | F::option};
    const Griff meetingTaste{K::m, F::option};
    const Griff zettelTaste{K::s, F::option};
    // Idle: the key hotkeys and the two shortcuts; the modifier-only hotkeys are only watched.
    EXPECT_EQ(quelle->griffe, (QList<Griff>{handsFree, agentHandsFree, meetingTaste, zettelTaste}));

    const QList<Griff> inRuhe{handsFree, agentHandsFree, meetingTaste, zettelTaste};
    const auto mitDenTastenDerAufnahme = [&](quint64 auchMit) {
        return inRuhe
               + QList<Griff>{Griff{K::returnKey, 0, auchMit}, Griff{K::keypadEnter, 0, auchMit},
                              Griff{K::escape, 0, auchMit}};
    };
    // A take recording and processed: Return, keypad Enter and Escape whatever modifiers are held
    // with them; an agent answer shown: by themselves.
    const quint64 jederModifier = F::shift | F::control | F::option | F::command | F::function;
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::json(200, R"({"text":"Schreib eine Absage"})"));
    peer().antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"Leider nein."})"));
    EXPECT_FALSE(modifier(K::rightCommand, F::command));
    ASSERT_TRUE(laeuftMikrofon());
    ASSERT_TRUE(mikrofon.spiele(0.6));
    EXPECT_EQ(quelle->griffe, mitDenTastenDerAufnahme(jederModifier));
    zeit->vorspulen(1);
    EXPECT_FALSE(modifier(K::rightCommand, 0));
    ASSERT_TRUE(state().ist(Art::processing));
    EXPECT_EQ(quelle->griffe, mitDenTastenDerAufnahme(jederModifier));
    ASSERT_TRUE(warteAufEnde());
    ASSERT_EQ(state(), SessionState::agentResult());
    EXPECT_EQ(quelle->griffe, mitDenTastenDerAufnahme(0));
    EXPECT_TRUE(tippe(K::escape));
    EXPECT_EQ(quelle->griffe, inRuhe);

    // The two shortcuts' switches are followed as they change.
    UserDefaults::geteilt()->setzen(DefaultsKey::zettelKurzbefehl, false);
    EXPECT_EQ(quelle->griffe, (QList<Griff>{handsFree, agentHandsFree, meetingTaste}));
    UserDefaults::geteilt()->setzen(DefaultsKey::mitschreiberKurzbefehl, false);
    EXPECT_EQ(quelle->griffe, (QList<Griff>{handsFree, agentHandsFree}));
    UserDefaults::geteilt()->setzen(DefaultsKey::mitschreiberKurzbefehl, true);
    EXPECT_EQ(quelle->griffe, (QList<Griff>{handsFree, agentHandsFree, meetingTaste}));

    // New hotkeys are taken up when the tap is told.
    einstellungen.handsFreeShortcut = Shortcut{K::returnKey, F::command, false};
    tap.griffeAktualisieren();
    EXPECT_EQ(quelle->griffe, (QList<Griff>{Griff{K::returnKey, F::command}, agentHandsFree, meetingTaste}));
    UserDefaults::geteilt()->setzen(DefaultsKey::zettelKurzbefehl, true);
}

TEST_F(HotkeyTapTest, AKeyThatReachedItsWindowAlreadyStartsNothing)
{
    const quint64 ctrlAlt = F::control | F::option;
    const auto gesehen = [this](Typ typ, qint64 code, quint64 flags) {
        KeyEvent e{typ, code, flags, false};
        e.durchgelassen = true;
        quelle->empfaenger(e);
    };
    // The desktop holds the hands-free combination and Alt+M: the program leaves them to it.
    gesehen(Typ::keyDown, K::space, ctrlAlt);
    gesehen(Typ::keyUp, K::space, ctrlAlt);
    gesehen(Typ::keyDown, K::m, F::option);
    gesehen(Typ::keyUp, K::m, F::option);
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_EQ(meeting, 0);

    // During a take, an Escape the application got is not a request to cancel; a held-back one is.
    EXPECT_TRUE(runter(K::space, ctrlAlt));
    ASSERT_TRUE(laeuftMikrofon());
    gesehen(Typ::keyUp, K::space, ctrlAlt);
    gesehen(Typ::keyDown, K::escape, 0);
    gesehen(Typ::keyUp, K::escape, 0);
    EXPECT_FALSE(sitzung->confirmingCancel());
    EXPECT_TRUE(tippe(K::escape));
    EXPECT_TRUE(sitzung->confirmingCancel());
    sitzung->cancel(true);
    ASSERT_EQ(state(), SessionState::idle());

    // The hotkey's release that went through still counted: its next press is a new one.
    EXPECT_TRUE(runter(K::space, ctrlAlt));
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    sitzung->cancel(true);
}

TEST_F(HotkeyTapTest, WhileAHotkeyIsRecordedNoKeyIsHeldAndNoHotkeyStartsATake)
{
    einstellungen.handsFreeShortcut = Shortcut{K::space, F::control | F::option, false};
    tap.griffeAktualisieren();
    ASSERT_FALSE(quelle->griffe.isEmpty());
    const int halter = 0;
    TastenPause::geteilt()->halten(&halter);
    EXPECT_TRUE(quelle->griffe.isEmpty());
    EXPECT_TRUE(quelle->laeuft());
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    EXPECT_FALSE(modifier(K::rightControl, 0));
    EXPECT_EQ(state(), SessionState::idle());
    // A change of the settings meanwhile holds nothing either.
    tap.griffeAktualisieren();
    EXPECT_TRUE(quelle->griffe.isEmpty());

    TastenPause::geteilt()->loslassen(&halter);
    EXPECT_EQ(quelle->griffe, tap.griffe());
    EXPECT_TRUE(quelle->griffe.contains(Griff{K::space, F::control | F::option}));
    EXPECT_FALSE(modifier(K::rightControl, F::control));
    EXPECT_EQ(state(), SessionState::recording(SessionMode::dictate));
    zeit->vorspulen(0.5);
    EXPECT_FALSE(modifier(K::rightControl, 0));
    ASSERT_TRUE(warteAufEnde());
}

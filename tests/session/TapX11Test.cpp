// The hotkey tap on an X server with the openbox window manager, as on a desktop: keys typed by
// another process through XTEST reach the session controller, and the keys the session takes
// never reach the focused window of another process, nor does it act on any key that window got.
#include "core/UserDefaults.h"
#include "platform/linux/X11Tastatur.h"
#include "session/HotkeyTap.h"
#include "session/Mitteilungen.h"
#include "session/SitzungTest.h"
#include "support/FremdesFenster.h"
#include "support/Warnungen.h"

#include <QProcess>
#include <QTest>

// Xlib's typedef KeyCode would clash with the key code names of core/KeyEvent.h.
#define KeyCode X11KeyCode
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef KeyCode

using namespace Qt::StringLiterals;

namespace {

// Qt's key numbers as the window prints them.
const QString escapeImFenster = u"taste 16777216"_s;
const QString returnImFenster = u"taste 16777220"_s;
const QString enterImFenster = u"taste 16777221"_s;
const QString tasteA = u"taste 65"_s;
const QString tasteD = u"taste 68"_s;
const QString losD = u"los 68"_s;
const QString tasteM = u"taste 77"_s;

/// Another client of the X server holding a key combination, as a desktop's own shortcut does.
class FremderGriff
{
public:
    FremderGriff(KeySym symbol, unsigned int modifier)
        : m_display(XOpenDisplay(nullptr))
    {
        m_taste = XKeysymToKeycode(m_display, symbol);
        m_modifier = modifier;
        XGrabKey(m_display, int(m_taste), m_modifier, DefaultRootWindow(m_display), False, GrabModeAsync,
                 GrabModeAsync);
        XSync(m_display, False);
    }
    ~FremderGriff() { XCloseDisplay(m_display); }
    FremderGriff(const FremderGriff&) = delete;
    FremderGriff& operator=(const FremderGriff&) = delete;

    /// Whether the held key's press has come to this client.
    bool bekam()
    {
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            if (e.type == KeyPress && e.xkey.keycode == m_taste)
                m_bekam = true;
        }
        return m_bekam;
    }

private:
    Display* m_display;
    unsigned int m_taste = 0;
    unsigned int m_modifier = 0;
    bool m_bekam = false;
};

/// The tap's key source, noting on the way every event it reports.
class MitschreibendeTastatur : public X11Tastatur
{
public:
    bool starte(Empfaenger empfaenger) override
    {
        return X11Tastatur::starte([this, empfaenger = std::move(empfaenger)](const KeyEvent& e) {
            gemeldet.append(e);
            return empfaenger(e);
        });
    }
    /// How often a key came down with exactly these flags, its repeats included.
    qsizetype unten(qint64 taste, quint64 flags) const
    {
        return std::count_if(gemeldet.cbegin(), gemeldet.cend(), [&](const KeyEvent& e) {
            return e.type == KeyEvent::Type::keyDown && e.keyCode == taste && e.modifierFlags == flags;
        });
    }

    QList<KeyEvent> gemeldet;
};

class TapX11Test : public SitzungTest
{
public:
    TapX11Test()
    {
        tap.setSession(sitzung.get());
        tap.setConfig([this] { return einstellungen; });
        EXPECT_TRUE(tap.start());
        EXPECT_TRUE(nimmtTasten());
    }
    ~TapX11Test() override { tap.stop(); }

    /// Sends keys from another process ("druecke", "Control_R", ...).
    void sende(const QStringList& schritte) { QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte); }
    /// Gives the window of the other process the input focus and waits until it takes keys.
    bool nimmtTasten()
    {
        const bool nimmt = fenster.nimmtTasten();
        vergiss();
        return nimmt;
    }
    /// Whether the window of the other process printed `zeile` since the last `vergiss`.
    bool hat(const QString& zeile) { return fenster.zeilen().mid(gesehen).contains(zeile); }
    void vergiss() { gesehen = fenster.zeilen().size(); }

    /// A hands-free take that records until the test ends it; the service holds its pieces back.
    ::testing::AssertionResult nimmFreihaendigAuf()
    {
        peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
        sitzung->handsFreeTogglePressed(SessionMode::dictate);
        if (!warteBis([this] { return klaenge().contains(Klang::Pop); }))
            return ::testing::AssertionFailure() << "the take did not start";
        if (!mikrofon.spiele(0.6))
            return ::testing::AssertionFailure() << "the microphone took no sound";
        return ::testing::AssertionSuccess();
    }

    /// Starts a take held by right Control and speaks into it.
    ::testing::AssertionResult halteRechteStrg()
    {
        const qsizetype pops = klaenge().count(Klang::Pop);
        sende({u"druecke"_s, u"Control_R"_s});
        if (!warteBis([&] { return klaenge().count(Klang::Pop) > pops; }))
            return ::testing::AssertionFailure() << "the take did not start";
        if (!mikrofon.spiele(0.6))
            return ::testing::AssertionFailure() << "the microphone took no sound";
        return ::testing::AssertionSuccess();
    }
    /// How often the window of the other process printed `zeile` in all.
    qsizetype wieOft(const QString& zeile) { return fenster.zeilen().count(zeile); }

    std::shared_ptr<MitschreibendeTastatur> quelle = std::make_shared<MitschreibendeTastatur>();
    HotkeyTap tap{quelle};
    FremdesFenster fenster;
    qsizetype gesehen = 0;
};

} // namespace

TEST_F(TapX11Test, AHeldHotkeyReachesTheSessionAsPressAndRelease)
{
    sende({u"druecke"_s, u"Control_R"_s});
    ASSERT_TRUE(warteBis([this] { return state().ist(SessionState::Art::recording); }));
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    zeit->vorspulen(1);
    sende({u"loslasse"_s, u"Control_R"_s});
    ASSERT_TRUE(warteBis([this] { return !state().ist(SessionState::Art::recording); }));
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
}

TEST_F(TapX11Test, EscapeAndReturnAreSwallowedOnlyWhereTheSessionTakesThem)
{
    // Idle: Escape reaches the focused window of the other process.
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return hat(escapeImFenster); }));
    vergiss();

    // Recording: Escape asks whether to cancel and is swallowed; the "a" after it arrives.
    ASSERT_TRUE(nimmFreihaendigAuf());
    sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_FALSE(hat(escapeImFenster));
    EXPECT_TRUE(sitzung->confirmingCancel());
    vergiss();

    // Processing: Return is swallowed during its first 20 s; Escape means nothing there and passes.
    // (A take under 0.4 s would be dropped at once, before the keys arrive.)
    zeit->vorspulen(1);
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(state().ist(SessionState::Art::processing));
    sende({u"tippe"_s, u"Return"_s, u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return hat(escapeImFenster); }));
    EXPECT_FALSE(hat(returnImFenster));
}

TEST_F(TapX11Test, EscapeIsHeldBackBesideTheDesktopsOwnEscapeCombinations)
{
    // openbox holds Alt+Escape; another client holds Super+Escape.
    FremderGriff superEscape(XK_Escape, Mod4Mask);
    const Warnungen warnungen;
    ASSERT_TRUE(nimmFreihaendigAuf());

    sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_FALSE(hat(escapeImFenster));
    EXPECT_TRUE(sitzung->confirmingCancel());
    // The other client's combination stays its own during the take.
    sende({u"druecke"_s, u"Super_L"_s, u"tippe"_s, u"Escape"_s, u"loslasse"_s, u"Super_L"_s});
    EXPECT_TRUE(warteBis([&] { return superEscape.bekam(); }));
    EXPECT_TRUE(sitzung->confirmingCancel());
    EXPECT_EQ(Warnungen::alle().filter(u"Tastenkombination"_s), QStringList());
    sitzung->cancel(true);
}

TEST_F(TapX11Test, AnEscapeAnotherClientHoldsIsLeftToItAndSaidOnce)
{
    FremderGriff escape(XK_Escape, 0);
    const Warnungen warnungen;
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    for (int take = 0; take < 2; ++take) {
        sitzung->handsFreeTogglePressed(SessionMode::dictate);
        ASSERT_TRUE(warteBis([this] { return state().ist(SessionState::Art::recording); }));
        sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"a"_s});
        ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
        vergiss();
        // The other client got it; the session did not act on it as well.
        EXPECT_TRUE(warteBis([&] { return escape.bekam(); }));
        EXPECT_FALSE(sitzung->confirmingCancel());
        sitzung->cancel(true);
    }
    const QStringList gesagt = Warnungen::alle().filter(u"Tastenkombination „esc“"_s);
    EXPECT_EQ(gesagt.size(), 1) << Warnungen::alle().join(u'\n').toStdString();
}

TEST_F(TapX11Test, AltMSwitchedOnWhileTheProgramRunsIsHeldBackAtOnce)
{
    UserDefaults* defaults = UserDefaults::geteilt();
    defaults->setzen(DefaultsKey::mitschreiberKurzbefehl, false);
    tap.griffeAktualisieren();
    int meeting = 0;
    QObject::connect(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz, &tap, [&] { ++meeting; });

    defaults->setzen(DefaultsKey::mitschreiberKurzbefehl, true);
    sende({u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_L"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_TRUE(warteBis([&] { return meeting == 1; }));
    EXPECT_FALSE(hat(tasteM));
}

TEST_F(TapX11Test, AHotkeysReleaseIsSwallowedWhateverOrderItsKeysComeUpIn)
{
    // Control+Option+D held for a take, Option and Control let go before D.
    einstellungen.dictationShortcut = Shortcut{2, ModifierFlag::control | ModifierFlag::option, false};
    tap.griffeAktualisieren();
    sende({u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"druecke"_s, u"d"_s});
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    zeit->vorspulen(1);
    sende({u"loslasse"_s, u"Alt_L"_s, u"loslasse"_s, u"Control_L"_s, u"loslasse"_s, u"d"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_FALSE(state().ist(SessionState::Art::recording));
    EXPECT_FALSE(hat(tasteD));
    EXPECT_FALSE(hat(losD));
    ASSERT_TRUE(warteAufEnde());
}

TEST_F(TapX11Test, EscapeAndReturnDuringATakeHeldByAModifierActAsByThemselves)
{
    // Right Control is down for the take: Escape and Return come with Control.
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    ASSERT_TRUE(halteRechteStrg());
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return sitzung->confirmingCancel(); }));
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return !sitzung->confirmingCancel(); }));
    // Return without the question reaches the window, and the take goes on.
    sende({u"tippe"_s, u"Return"_s});
    ASSERT_TRUE(warteBis([this] { return hat(returnImFenster); }));
    EXPECT_TRUE(state().ist(SessionState::Art::recording));
    EXPECT_EQ(klaenge().count(Klang::Tink), 1);
    EXPECT_FALSE(klaenge().contains(Klang::Basso));

    // Escape asks, Return confirms: cancelled.
    sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"Return"_s});
    ASSERT_TRUE(warteBis([this] { return state() == SessionState::idle(); }));
    EXPECT_EQ(klaenge().count(Klang::Tink), 2);
    EXPECT_TRUE(klaenge().contains(Klang::Basso));
    sende({u"loslasse"_s, u"Control_R"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_EQ(wieOft(returnImFenster), 1);
    EXPECT_EQ(wieOft(escapeImFenster), 0);
}

TEST_F(TapX11Test, EscapeAndReturnWithModifiersDuringALatchedTakeAndItsProcessing)
{
    ASSERT_TRUE(nimmFreihaendigAuf());
    sende({u"druecke"_s, u"Shift_L"_s, u"tippe"_s, u"Escape"_s, u"loslasse"_s, u"Shift_L"_s});
    ASSERT_TRUE(warteBis([this] { return sitzung->confirmingCancel(); }));
    sende({u"druecke"_s, u"Super_L"_s, u"tippe"_s, u"Return"_s, u"loslasse"_s, u"Super_L"_s});
    ASSERT_TRUE(warteBis([this] { return state() == SessionState::idle(); }));
    EXPECT_TRUE(klaenge().contains(Klang::Basso));

    // The first 20 s of processing: Return and keypad Enter are swallowed whatever is held with them.
    ASSERT_TRUE(halteRechteStrg());
    zeit->vorspulen(1);
    sende({u"loslasse"_s, u"Control_R"_s});
    ASSERT_TRUE(warteBis([this] { return state().ist(SessionState::Art::processing); }));
    sende({u"druecke"_s, u"Shift_L"_s, u"tippe"_s,  u"Return"_s,   u"loslasse"_s, u"Shift_L"_s,   u"druecke"_s,
           u"Super_L"_s, u"tippe"_s,   u"Return"_s, u"loslasse"_s, u"Super_L"_s,  u"druecke"_s,   u"Control_L"_s,
           u"tippe"_s,   u"Return"_s,  u"tippe"_s,  u"KP_Enter"_s, u"loslasse"_s, u"Control_L"_s, u"druecke"_s,
           u"Alt_L"_s,   u"tippe"_s,   u"Return"_s, u"loslasse"_s, u"Alt_L"_s,    u"tippe"_s,     u"Escape"_s});
    // Escape means nothing there and passes: everything before it has been decided.
    ASSERT_TRUE(warteBis([this] { return hat(escapeImFenster); }));
    EXPECT_EQ(wieOft(returnImFenster), 0);
    EXPECT_EQ(wieOft(enterImFenster), 0);
    EXPECT_EQ(wieOft(escapeImFenster), 1);
}

TEST_F(TapX11Test, AKeyHotkeyHeldOnAfterItsModifiersRecordsUntilItComesUp)
{
    // Control+Option+D pressed for a take; Option and Control let go at once, D held on.
    einstellungen.dictationShortcut = Shortcut{2, ModifierFlag::control | ModifierFlag::option, false};
    tap.griffeAktualisieren();
    sende({u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"druecke"_s, u"d"_s, u"loslasse"_s, u"Alt_L"_s,
           u"loslasse"_s, u"Control_L"_s});
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    zeit->vorspulen(1);
    // The X server repeats D after its delay, without the modifiers.
    ASSERT_TRUE(warteBis([this] { return quelle->unten(2, 0) > 0; }));
    EXPECT_TRUE(state().ist(SessionState::Art::recording));
    // Escape meanwhile asks, and a second one hides the question again.
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return sitzung->confirmingCancel(); }));
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return !sitzung->confirmingCancel(); }));

    sende({u"loslasse"_s, u"d"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    ASSERT_TRUE(warteAufEnde());
    EXPECT_EQ(einfueger->eingefuegt.size(), 1);
    EXPECT_FALSE(hat(tasteD));
    EXPECT_FALSE(hat(losD));
    EXPECT_EQ(wieOft(escapeImFenster), 0);
}

TEST_F(TapX11Test, AHeldEscapeOrReturnActsOnceAndItsRepeatsReachNoWindow)
{
    ASSERT_TRUE(nimmFreihaendigAuf());
    // Escape held until it repeats: one question, one sound.
    sende({u"druecke"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return quelle->unten(KeyCode::escape, 0) > 1; }));
    sende({u"loslasse"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Tink); }));
    // Return held on the question: cancelled once; its repeats go nowhere after the take.
    sende({u"druecke"_s, u"Return"_s});
    ASSERT_TRUE(warteBis([this] { return quelle->unten(KeyCode::returnKey, 0) > 1; }));
    EXPECT_EQ(state(), SessionState::idle());
    EXPECT_EQ(klaenge().count(Klang::Tink), 1);
    EXPECT_EQ(klaenge().count(Klang::Basso), 1);
    sende({u"loslasse"_s, u"Return"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_EQ(wieOft(escapeImFenster), 0);
    EXPECT_EQ(wieOft(returnImFenster), 0);
}

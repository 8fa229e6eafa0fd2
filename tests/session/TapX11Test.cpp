// The hotkey tap on the headless session's X server: keys typed by another process through XTEST
// reach the session controller, and Escape is swallowed exactly while a take runs.
#include "platform/linux/X11Tastatur.h"
#include "session/HotkeyTap.h"
#include "session/SitzungTest.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TapX11Test : public SitzungTest
{
public:
    TapX11Test()
    {
        tap.setSession(sitzung.get());
        tap.setConfig([this] { return einstellungen; });
        EXPECT_TRUE(tap.start());
        fenster.setProgram(QStringLiteral(VELMORA_TESTFENSTER));
        fenster.start();
        EXPECT_TRUE(warteBis([this] { return lies().contains("bereit"); }));
    }
    ~TapX11Test() override
    {
        tap.stop();
        fenster.kill();
        fenster.waitForFinished(10000);
    }

    /// Sends keys from another process ("druecke", "Control_R", ...).
    void sende(const QStringList& schritte) { QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte); }
    /// What the window of the other process printed so far.
    QByteArray lies()
    {
        ausgabe += fenster.readAllStandardOutput();
        return ausgabe;
    }
    /// Turns the event loop for a moment, so the window and the tap see what was sent.
    void ruhe()
    {
        warteBis([] { return false; });
    }

    HotkeyTap tap{std::make_shared<X11Tastatur>()};
    QProcess fenster;
    QByteArray ausgabe;
};

// Qt's key numbers as the window prints them.
constexpr const char* escapeImFenster = "taste 16777216";
constexpr const char* returnImFenster = "taste 16777220";
constexpr const char* tasteA = "taste 65";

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
    ASSERT_TRUE(warteBis([this] { return lies().contains(escapeImFenster); }));
    ausgabe.clear();

    // Recording: Escape asks whether to cancel and is swallowed; the "a" after it arrives.
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return lies().contains(tasteA); }));
    EXPECT_FALSE(lies().contains(escapeImFenster));
    EXPECT_TRUE(sitzung->confirmingCancel());
    ausgabe.clear();

    // Processing: Return is swallowed during its first 20 s; Escape means nothing there and passes.
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(state().ist(SessionState::Art::processing));
    sende({u"tippe"_s, u"Return"_s, u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return lies().contains(escapeImFenster); }));
    EXPECT_FALSE(lies().contains(returnImFenster));
}

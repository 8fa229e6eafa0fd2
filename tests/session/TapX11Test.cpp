// The hotkey tap on the headless session's X server: keys typed by another process through XTEST
// reach the session controller, and Return and Escape are swallowed only where the session takes them.
#include "platform/linux/X11Tastatur.h"
#include "session/HotkeyTap.h"
#include "session/SitzungTest.h"
#include "support/FremdesFenster.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Qt's key numbers as the window prints them.
const QString escapeImFenster = u"taste 16777216"_s;
const QString returnImFenster = u"taste 16777220"_s;
const QString tasteA = u"taste 65"_s;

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

    HotkeyTap tap{std::make_shared<X11Tastatur>()};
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
    peer().antworte(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(warteBis([this] { return klaenge().contains(Klang::Pop); }));
    ASSERT_TRUE(mikrofon.spiele(0.6));
    sende({u"tippe"_s, u"Escape"_s, u"tippe"_s, u"a"_s});
    ASSERT_TRUE(warteBis([this] { return hat(tasteA); }));
    EXPECT_FALSE(hat(escapeImFenster));
    EXPECT_TRUE(sitzung->confirmingCancel());
    vergiss();

    // Processing: Return is swallowed during its first 20 s; Escape means nothing there and passes.
    sitzung->handsFreeTogglePressed(SessionMode::dictate);
    ASSERT_TRUE(state().ist(SessionState::Art::processing));
    sende({u"tippe"_s, u"Return"_s, u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(warteBis([this] { return hat(escapeImFenster); }));
    EXPECT_FALSE(hat(returnImFenster));
}

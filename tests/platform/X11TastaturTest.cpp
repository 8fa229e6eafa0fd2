// The key source against the real X server of the headless session. Keys come through XTEST from
// velmora-xtest-tasten, a process of its own; velmora-testfenster, the focused window of another
// process, shows which keys reached it.
#include "platform/linux/X11Tastatur.h"
#include "platform/linux/EigeneTasten.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Xlib's typedef KeyCode would clash with the key code names of core/KeyEvent.h.
#define KeyCode X11KeyCode
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef KeyCode

using namespace Qt::StringLiterals;

namespace {

const QString xtestTasten = QStringLiteral(VELMORA_XTEST_TASTEN);
const QString testfensterProgramm = QStringLiteral(VELMORA_TESTFENSTER);
// A generous bound for anything to arrive; never a measure of speed.
constexpr int genug = 60000;

constexpr quint64 shift = ModifierFlag::shift;
constexpr quint64 control = ModifierFlag::control;
constexpr quint64 option = ModifierFlag::option;
constexpr quint64 command = ModifierFlag::command;

// The key that closes each step of a test: everything before it has been seen.
constexpr qint64 schlussTaste = 109; // F10
const QString schlussName = u"F10"_s;

/// A key event as one comparable, readable line.
std::string text(KeyEvent::Type typ, qint64 taste, quint64 flags, bool marker = false)
{
    const char* name = typ == KeyEvent::Type::keyDown ? "down" : typ == KeyEvent::Type::keyUp ? "up" : "flags";
    return std::string(name) + ' ' + std::to_string(taste) + " 0x" + QByteArray::number(flags, 16).toStdString()
           + (marker ? " marker" : "");
}

std::string text(const KeyEvent& e)
{
    return text(e.type, e.keyCode, e.modifierFlags, e.marker);
}

std::string down(qint64 taste, quint64 flags = 0)
{
    return text(KeyEvent::Type::keyDown, taste, flags);
}
std::string up(qint64 taste, quint64 flags = 0)
{
    return text(KeyEvent::Type::keyUp, taste, flags);
}
std::string wechsel(qint64 taste, quint64 flags)
{
    return text(KeyEvent::Type::flagsChanged, taste, flags);
}

/// Runs velmora-xtest-tasten with the steps ("tippe", "a", "druecke", "Shift_L", ...).
void sende(const QStringList& schritte)
{
    QProcess prozess;
    prozess.start(xtestTasten, schritte);
    ASSERT_TRUE(prozess.waitForFinished(genug));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
}

/// velmora-testfenster, focused, with the keys its text field received.
class Testfenster
{
public:
    Testfenster()
    {
        QObject::connect(&m_prozess, &QProcess::readyReadStandardOutput, &m_prozess, [this] {
            while (m_prozess.canReadLine()) {
                const QString zeile = QString::fromUtf8(m_prozess.readLine()).trimmed();
                if (zeile.startsWith(u"bereit "_s))
                    m_fenster = zeile.mid(7).toULong();
                else if (zeile.startsWith(u"taste "_s))
                    m_tasten.push_back(zeile.mid(6).toInt());
            }
        });
        m_prozess.start(testfensterProgramm);
    }
    ~Testfenster()
    {
        m_prozess.kill();
        m_prozess.waitForFinished();
    }

    /// Shown, focused and taking keys: a probe key has arrived.
    bool bereit()
    {
        if (!QTest::qWaitFor([this] { return m_fenster != 0; }, genug))
            return false;
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        XSetInputFocus(display, m_fenster, RevertToParent, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
        // A window that is not active yet drops keys: probe until one arrives.
        for (int versuch = 0; versuch < 30 && m_tasten.empty(); ++versuch) {
            sende({u"tippe"_s, schlussName});
            static_cast<void>(QTest::qWaitFor([this] { return !m_tasten.empty(); }, 500));
        }
        if (m_tasten.empty())
            return false;
        // Keys arrive in order: once this one is in, no late probe is left to come.
        sende({u"tippe"_s, u"F9"_s});
        if (!QTest::qWaitFor([this] { return !m_tasten.empty() && m_tasten.back() == int(Qt::Key_F9); }, genug))
            return false;
        m_tasten.clear();
        return true;
    }
    /// The Qt keys received since the last call, up to the closing key (which must arrive).
    std::vector<int> tastenBisSchluss()
    {
        const bool angekommen = QTest::qWaitFor(
            [this] { return std::find(m_tasten.begin(), m_tasten.end(), int(Qt::Key_F10)) != m_tasten.end(); }, genug);
        EXPECT_TRUE(angekommen) << "the closing key never reached the window";
        auto schluss = std::find(m_tasten.begin(), m_tasten.end(), int(Qt::Key_F10));
        std::vector<int> vorher(m_tasten.begin(), schluss);
        m_tasten.erase(m_tasten.begin(), schluss == m_tasten.end() ? schluss : schluss + 1);
        return vorher;
    }

private:
    QProcess m_prozess;
    Window m_fenster = 0;
    std::vector<int> m_tasten;
};

class X11TastaturTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_tastatur.starte(empfaenger())); }

    Tastatur::Empfaenger empfaenger()
    {
        return [this](const KeyEvent& e) {
            m_ereignisse.push_back(e);
            return m_schlucke && m_schlucke(e);
        };
    }

    /// Sends the closing key and returns every event before it; the events seen are forgotten.
    std::vector<std::string> bisSchluss()
    {
        sende({u"tippe"_s, schlussName});
        const auto istSchluss = [](const KeyEvent& e) {
            return e.keyCode == schlussTaste && e.type == KeyEvent::Type::keyUp;
        };
        const bool gesehen =
            QTest::qWaitFor([&] { return std::any_of(m_ereignisse.begin(), m_ereignisse.end(), istSchluss); }, genug);
        std::vector<std::string> vorher;
        for (const KeyEvent& e : m_ereignisse) {
            if (e.keyCode == schlussTaste)
                break;
            vorher.push_back(text(e));
        }
        m_ereignisse.clear();
        if (!gesehen)
            vorher.emplace_back("(the closing key never came)");
        return vorher;
    }

    X11Tastatur m_tastatur;
    std::vector<KeyEvent> m_ereignisse;
    std::function<bool(const KeyEvent&)> m_schlucke;
};

class X11TastaturFensterTest : public X11TastaturTest
{
protected:
    void SetUp() override
    {
        X11TastaturTest::SetUp();
        ASSERT_TRUE(m_fenster.bereit());
        // The probes have reached the window; once the last one has reached us too, forget them.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !m_ereignisse.empty() && m_ereignisse.back().keyCode == 101 // F9
                       && m_ereignisse.back().type == KeyEvent::Type::keyUp;
            },
            genug));
        m_ereignisse.clear();
    }

    Testfenster m_fenster;
};

struct TastenFall {
    const char* name;
    QStringList schritte;
    std::vector<std::string> erwartet;
};

TEST_F(X11TastaturTest, ReportsKeysByPositionWithTheFlagsOfTheModifiersHeld)
{
    const std::vector<TastenFall> faelle = {
        {"Return", {u"tippe"_s, u"Return"_s}, {down(36), up(36)}},
        {"keypad Enter", {u"tippe"_s, u"KP_Enter"_s}, {down(76), up(76)}},
        {"Escape", {u"tippe"_s, u"Escape"_s}, {down(53), up(53)}},
        {"Space", {u"tippe"_s, u"space"_s}, {down(49), up(49)}},
        {"positions",
         {u"tippe"_s, u"a"_s, u"tippe"_s, u"z"_s, u"tippe"_s, u"1"_s, u"tippe"_s, u"0"_s, u"tippe"_s, u"minus"_s,
          u"tippe"_s, u"grave"_s, u"tippe"_s, u"less"_s},
         {down(0), up(0), down(6), up(6), down(18), up(18), down(29), up(29), down(27), up(27), down(50), up(50),
          down(10), up(10)}},
        {"editing and function keys",
         {u"tippe"_s, u"Tab"_s, u"tippe"_s, u"BackSpace"_s, u"tippe"_s, u"Left"_s, u"tippe"_s, u"F1"_s, u"tippe"_s,
          u"F12"_s, u"tippe"_s, u"KP_1"_s},
         {down(48), up(48), down(51), up(51), down(123), up(123), down(122), up(122), down(111), up(111), down(83),
          up(83)}},
        {"M with Alt",
         {u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_L"_s},
         {wechsel(58, option), down(46, option), up(46, option), wechsel(58, 0)}},
        {"right Control alone",
         {u"druecke"_s, u"Control_R"_s, u"loslasse"_s, u"Control_R"_s},
         {wechsel(62, control), wechsel(62, 0)}},
        {"AltGr is right Option",
         {u"druecke"_s, u"Alt_R"_s, u"tippe"_s, u"q"_s, u"loslasse"_s, u"Alt_R"_s},
         {wechsel(61, option), down(12, option), up(12, option), wechsel(61, 0)}},
        {"Super is Command",
         {u"druecke"_s, u"Super_L"_s, u"tippe"_s, u"v"_s, u"loslasse"_s, u"Super_L"_s, u"druecke"_s, u"Super_R"_s,
          u"loslasse"_s, u"Super_R"_s},
         {wechsel(55, command), down(9, command), up(9, command), wechsel(55, 0), wechsel(54, command),
          wechsel(54, 0)}},
        {"Control and Option",
         {u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"space"_s, u"loslasse"_s, u"Control_L"_s,
          u"loslasse"_s, u"Alt_L"_s},
         {wechsel(59, control), wechsel(58, control | option), down(49, control | option), up(49, control | option),
          wechsel(59, option), wechsel(58, 0)}},
        {"one Shift released while the other is held",
         {u"druecke"_s, u"Shift_L"_s, u"druecke"_s, u"Shift_R"_s, u"loslasse"_s, u"Shift_L"_s, u"tippe"_s, u"a"_s,
          u"loslasse"_s, u"Shift_R"_s},
         {wechsel(56, shift), wechsel(60, shift), wechsel(56, shift), down(0, shift), up(0, shift), wechsel(60, 0)}},
        {"Caps Lock adds no flag",
         {u"tippe"_s, u"Caps_Lock"_s, u"tippe"_s, u"a"_s, u"tippe"_s, u"Caps_Lock"_s},
         {wechsel(57, 0), wechsel(57, 0), down(0), up(0), wechsel(57, 0), wechsel(57, 0)}},
        {"a second press without release",
         {u"druecke"_s, u"b"_s, u"druecke"_s, u"b"_s, u"loslasse"_s, u"b"_s},
         {down(11), down(11), up(11)}},
        {"a key the table does not know", {u"tippe"_s, u"XF86AudioMute"_s}, {}},
    };
    for (const TastenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(sende(fall.schritte));
        EXPECT_EQ(bisSchluss(), fall.erwartet);
    }
}

TEST_F(X11TastaturFensterTest, ASwallowedGrabbedKeyNeverReachesTheWindowAPassedOneDoes)
{
    m_tastatur.setzeGriffe({Griff{7, 0}, Griff{16, 0}}); // X and Y
    m_schlucke = [](const KeyEvent& e) { return e.keyCode == 16; };

    ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"x"_s, u"tippe"_s, u"y"_s, u"tippe"_s, u"z"_s}));

    // Each key once, grabbed or not.
    EXPECT_EQ(bisSchluss(), (std::vector{down(7), up(7), down(16), up(16), down(6), up(6)}));
    EXPECT_EQ(m_fenster.tastenBisSchluss(), (std::vector{int(Qt::Key_X), int(Qt::Key_Z)}));
}

struct GriffFall {
    const char* name;
    Griff griff;
    QStringList schritte;
    quint64 flags; // of the griff key's press as reported
    bool geschluckt;
};

TEST_F(X11TastaturFensterTest, AGrabTakesItsKeyWithExactlyItsModifiersWhateverTheLocks)
{
    const Griff ctrlOptSpace{KeyCode::space, control | option};
    const Griff a{KeyCode::a, 0};
    const Griff escapeMitAllem{KeyCode::escape, 0, shift | control | option | command};
    const Griff ctrlReturnAuchShift{KeyCode::returnKey, control, shift};
    const std::vector<GriffFall> faelle = {
        {"Control Option Space, left keys",
         ctrlOptSpace,
         {u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"space"_s, u"loslasse"_s, u"Alt_L"_s,
          u"loslasse"_s, u"Control_L"_s},
         control | option,
         true},
        {"Control Option Space, right keys",
         ctrlOptSpace,
         {u"druecke"_s, u"Control_R"_s, u"druecke"_s, u"Alt_R"_s, u"tippe"_s, u"space"_s, u"loslasse"_s, u"Alt_R"_s,
          u"loslasse"_s, u"Control_R"_s},
         control | option,
         true},
        {"Control Option Space with Control only",
         ctrlOptSpace,
         {u"druecke"_s, u"Control_L"_s, u"tippe"_s, u"space"_s, u"loslasse"_s, u"Control_L"_s},
         control,
         false},
        {"Control Option Space with Shift too",
         ctrlOptSpace,
         {u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"druecke"_s, u"Shift_L"_s, u"tippe"_s, u"space"_s,
          u"loslasse"_s, u"Shift_L"_s, u"loslasse"_s, u"Alt_L"_s, u"loslasse"_s, u"Control_L"_s},
         control | option | shift,
         false},
        {"A with Caps Lock on",
         a,
         {u"tippe"_s, u"Caps_Lock"_s, u"tippe"_s, u"a"_s, u"tippe"_s, u"Caps_Lock"_s},
         0,
         true},
        {"A with Num Lock on", a, {u"tippe"_s, u"Num_Lock"_s, u"tippe"_s, u"a"_s, u"tippe"_s, u"Num_Lock"_s}, 0, true},
        {"A with Shift",
         a,
         {u"druecke"_s, u"Shift_L"_s, u"tippe"_s, u"a"_s, u"loslasse"_s, u"Shift_L"_s},
         shift,
         false},
        {"Return by itself with Caps Lock on",
         Griff{KeyCode::returnKey, 0},
         {u"tippe"_s, u"Caps_Lock"_s, u"tippe"_s, u"Return"_s, u"tippe"_s, u"Caps_Lock"_s},
         0,
         true},
        {"Command V",
         Griff{KeyCode::v, command},
         {u"druecke"_s, u"Super_L"_s, u"tippe"_s, u"v"_s, u"loslasse"_s, u"Super_L"_s},
         command,
         true},
        {"Option M with AltGr",
         Griff{KeyCode::m, option},
         {u"druecke"_s, u"Alt_R"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_R"_s},
         option,
         true},
        {"Escape allowing any modifier, by itself", escapeMitAllem, {u"tippe"_s, u"Escape"_s}, 0, true},
        {"Escape allowing any modifier, with Shift and Super",
         escapeMitAllem,
         {u"druecke"_s, u"Shift_L"_s, u"druecke"_s, u"Super_L"_s, u"tippe"_s, u"Escape"_s, u"loslasse"_s, u"Super_L"_s,
          u"loslasse"_s, u"Shift_L"_s},
         shift | command,
         true},
        {"Escape allowing any modifier, with right Control and AltGr and Caps Lock on",
         escapeMitAllem,
         {u"tippe"_s, u"Caps_Lock"_s, u"druecke"_s, u"Control_R"_s, u"druecke"_s, u"Alt_R"_s, u"tippe"_s, u"Escape"_s,
          u"loslasse"_s, u"Alt_R"_s, u"loslasse"_s, u"Control_R"_s, u"tippe"_s, u"Caps_Lock"_s},
         control | option,
         true},
        {"Control Return allowing Shift, with Shift",
         ctrlReturnAuchShift,
         {u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Shift_L"_s, u"tippe"_s, u"Return"_s, u"loslasse"_s,
          u"Shift_L"_s, u"loslasse"_s, u"Control_L"_s},
         control | shift,
         true},
        {"Control Return allowing Shift, with Shift alone",
         ctrlReturnAuchShift,
         {u"druecke"_s, u"Shift_L"_s, u"tippe"_s, u"Return"_s, u"loslasse"_s, u"Shift_L"_s},
         shift,
         false},
    };
    const auto qtTaste = [](qint64 taste) {
        switch (taste) {
        case KeyCode::space:
            return int(Qt::Key_Space);
        case KeyCode::a:
            return int(Qt::Key_A);
        case KeyCode::returnKey:
            return int(Qt::Key_Return);
        case KeyCode::v:
            return int(Qt::Key_V);
        case KeyCode::escape:
            return int(Qt::Key_Escape);
        default:
            return int(Qt::Key_M);
        }
    };
    for (const GriffFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m_tastatur.setzeGriffe({fall.griff});
        m_schlucke = [taste = fall.griff.keyCode](const KeyEvent& e) { return e.keyCode == taste; };

        ASSERT_NO_FATAL_FAILURE(sende(fall.schritte));

        const std::vector<std::string> ereignisse = bisSchluss();
        EXPECT_EQ(std::count(ereignisse.begin(), ereignisse.end(), down(fall.griff.keyCode, fall.flags)), 1);
        EXPECT_EQ(std::count(ereignisse.begin(), ereignisse.end(), up(fall.griff.keyCode, fall.flags)), 1);
        const std::vector<int> imFenster = m_fenster.tastenBisSchluss();
        const bool angekommen = std::count(imFenster.begin(), imFenster.end(), qtTaste(fall.griff.keyCode)) == 1;
        EXPECT_EQ(angekommen, !fall.geschluckt);
    }
    m_tastatur.setzeGriffe({});
}

TEST_F(X11TastaturFensterTest, AHeldGrabbedKeyRepeatsAndOtherKeysStillReachTheWindow)
{
    m_tastatur.setzeGriffe({Griff{7, 0}}); // X
    for (const bool geschluckt : {true, false}) {
        SCOPED_TRACE(geschluckt ? "swallowed" : "passed on");
        m_schlucke = [geschluckt](const KeyEvent& e) { return geschluckt && e.keyCode == 7; };

        // The X server repeats the held key by itself after its repeat delay.
        ASSERT_NO_FATAL_FAILURE(sende({u"druecke"_s, u"x"_s}));
        const auto gedrueckt = [this] {
            return std::count_if(m_ereignisse.begin(), m_ereignisse.end(),
                                 [](const KeyEvent& e) { return e.keyCode == 7 && e.type == KeyEvent::Type::keyDown; });
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return gedrueckt() >= 2; }, genug));
        ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"z"_s, u"loslasse"_s, u"x"_s}));

        std::vector<std::string> ereignisse = bisSchluss();
        ASSERT_FALSE(ereignisse.empty());
        EXPECT_EQ(ereignisse.front(), down(7));
        std::erase(ereignisse, down(7));
        EXPECT_EQ(ereignisse, (std::vector{down(6), up(6), up(7)}));

        std::vector<int> imFenster = m_fenster.tastenBisSchluss();
        const auto wiederholt = std::erase(imFenster, int(Qt::Key_X));
        EXPECT_EQ(imFenster, std::vector{int(Qt::Key_Z)});
        if (geschluckt)
            EXPECT_EQ(wiederholt, 0u);
        else
            EXPECT_GE(wiederholt, 2u);
    }
}

TEST_F(X11TastaturTest, OnlyKeysTheProgramNotedAsSentCarryTheMarker)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const unsigned int b = XKeysymToKeycode(display, XK_b);
    XCloseDisplay(display);

    for (const bool gegriffen : {false, true}) {
        SCOPED_TRACE(gegriffen ? "grabbed" : "not grabbed");
        m_tastatur.setzeGriffe(gegriffen ? QList{Griff{11, 0}} : QList<Griff>{});

        ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"b"_s}));
        EXPECT_EQ(bisSchluss(), (std::vector{down(11), up(11)}));

        eigeneTasten::gesendet(b);
        eigeneTasten::gesendet(b);
        ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"b"_s}));
        EXPECT_EQ(bisSchluss(),
                  (std::vector{text(KeyEvent::Type::keyDown, 11, 0, true), text(KeyEvent::Type::keyUp, 11, 0, true)}));
    }
}

TEST_F(X11TastaturFensterTest, StoppedItHoldsNothingBackAndStartedAgainItKeepsItsGriffe)
{
    m_tastatur.setzeGriffe({Griff{7, 0}}); // X
    m_schlucke = [](const KeyEvent&) { return true; };

    m_tastatur.stoppe();
    EXPECT_FALSE(m_tastatur.laeuft());
    ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"x"_s, u"tippe"_s, schlussName}));
    EXPECT_EQ(m_fenster.tastenBisSchluss(), std::vector{int(Qt::Key_X)});

    ASSERT_TRUE(m_tastatur.starte(empfaenger()));
    EXPECT_TRUE(m_tastatur.laeuft());
    ASSERT_NO_FATAL_FAILURE(sende({u"tippe"_s, u"x"_s}));
    EXPECT_EQ(bisSchluss(), (std::vector{down(7), up(7)}));
    EXPECT_EQ(m_fenster.tastenBisSchluss(), std::vector<int>{});
}

TEST(X11TastaturVerbindung, ALostXServerEndsTheSourceNotTheProcessAndItCanStartAgain)
{
    // A display number far above those the other tests' servers take (they ask for the lowest free
    // one), so none of them takes it over while this one's server is gone.
    QByteArray anzeige;
    for (int nummer = 150; nummer < 200 && anzeige.isEmpty(); ++nummer) {
        if (!QFile::exists(u"/tmp/.X%1-lock"_s.arg(nummer)) && !QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(nummer)))
            anzeige = ':' + QByteArray::number(nummer);
    }
    ASSERT_FALSE(anzeige.isEmpty());
    const auto starteServer = [&anzeige](QProcess& server) {
        server.setProcessChannelMode(QProcess::SeparateChannels);
        // -noreset: the probe below is the server's first client, whose leaving would reset it.
        server.start(u"Xvfb"_s, {QString::fromLatin1(anzeige), u"-noreset"_s, u"-nolisten"_s, u"tcp"_s,
                                 u"-screen"_s, u"0"_s, u"320x200x24"_s});
        return server.waitForStarted(genug) && QTest::qWaitFor(
                                                    [&anzeige] {
                                                        Display* d = XOpenDisplay(anzeige.constData());
                                                        if (d)
                                                            XCloseDisplay(d);
                                                        return d != nullptr;
                                                    },
                                                    genug);
    };
    QProcess server;
    ASSERT_TRUE(starteServer(server));

    X11Tastatur tastatur(anzeige);
    const auto nichts = [](const KeyEvent&) { return false; };
    ASSERT_TRUE(tastatur.starte(nichts));
    tastatur.setzeGriffe({Griff{KeyCode::returnKey, 0}});

    server.terminate();
    ASSERT_TRUE(server.waitForFinished(genug));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tastatur.laeuft(); }, genug));
    EXPECT_FALSE(tastatur.starte(nichts));

    QProcess neuerServer;
    ASSERT_TRUE(starteServer(neuerServer));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tastatur.starte(nichts); }, genug));
    tastatur.stoppe();
    neuerServer.terminate();
    neuerServer.waitForFinished(genug);
}

} // namespace

// The hotkey recorder on a real window with the input focus, fed keys from another process through
// XTEST: keys by position, modifiers alone, Escape, keys that make no hotkey, a taken hotkey on
// the test's clock, the window's own shortcuts held back, the hotkeys paused meanwhile, and the
// program's real hotkey tap on the same X server while the recorder records.
#include "Buehne.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/TastenPause.h"
#include "hub/Tastenaufnahme.h"
#include "platform/linux/X11Tastatur.h"
#include "platform/linux/X11Tastenpositionen.h"
#include "session/HotkeyTap.h"
#include "session/SessionController.h"
#include "shell/AppState.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "shell/Ansichten.h"

// Xlib's typedef KeyCode would clash with the key code names of core/KeyEvent.h.
#define KeyCode X11KeyCode
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef KeyCode

using namespace Qt::StringLiterals;

namespace {

class ShortcutRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tastenaufnahme::setPositionen(std::make_shared<X11Tastenpositionen>());
        Tastenaufnahme::setZeitgeber(zeit);
    }
    void TearDown() override { Tastenaufnahme::setZeitgeber(nullptr); }

    /// Shows a recorder with these taken hotkeys and gives its window the input focus.
    QQuickItem* zeige(const QList<Shortcut>& vergeben = {})
    {
        QVariantList liste;
        for (const Shortcut& s : vergeben)
            liste.append(QVariant::fromValue(s));
        QQuickItem* recorder =
            buehne.zeige(u"ShortcutRecorder"_s,
                         {{u"shortcut"_s, QVariant::fromValue(Shortcut::modifierOnly(KeyCode::rightControl))},
                          {u"conflictsWith"_s, liste},
                          {u"hell"_s, true}},
                         u"Hub"_s);
        if (!recorder)
            return nullptr;
        buehne.fenster().requestActivate();
        EXPECT_TRUE(wartet([&] { return buehne.fenster().isActive(); }));
        return recorder;
    }
    void sende(const QStringList& schritte)
    {
        QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), schritte);
        // The keys arrive through the X server and Qt's event loop.
        QTest::qWait(150);
    }
    Tastenaufnahme* aufnahme(QQuickItem* recorder) { return recorder->findChild<Tastenaufnahme*>(); }

    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    // The settings window's state outlives the view on the stage.
    TempHome heim;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

/// Whether another client of the X server may grab Control+Alt with this key now: not while the
/// hotkey tap holds it.
bool griffFreiFuerAndere(KeySym symbol)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    static bool abgelehnt = false;
    abgelehnt = false;
    const auto vorher = XSetErrorHandler([](Display*, XErrorEvent* fehler) {
        if (fehler->error_code == BadAccess)
            abgelehnt = true;
        return 0;
    });
    const int taste = XKeysymToKeycode(display, symbol);
    XGrabKey(display, taste, ControlMask | Mod1Mask, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(vorher);
    XCloseDisplay(display);
    return !abgelehnt;
}

/// The recorder fixture with the program's hotkey tap on the X server, wired as the program wires it:
/// it reads the shared settings and holds back the keys of the current hotkeys after each change.
class ShortcutRecorderTapTest : public ShortcutRecorderTest
{
protected:
    void SetUp() override
    {
        ShortcutRecorderTest::SetUp();
        tap.setSession(&sitzung);
        tap.setConfig([this] { return app.config(); });
        app.onConfigChange = [this](const AppConfig&) { tap.griffeAktualisieren(); };
        ASSERT_TRUE(tap.start());
    }
    void TearDown() override
    {
        tap.stop();
        ShortcutRecorderTest::TearDown();
    }

    /// Opens the hotkey sheet of the settings window and returns the recorder of `feld`.
    QQuickItem* blattRecorder(const QString& feld)
    {
        QQuickItem* fenster =
            buehne.zeige(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Settings"_s);
        if (!fenster)
            return nullptr;
        buehne.fenster().requestActivate();
        if (!wartet([&] { return buehne.fenster().isActive(); }))
            return nullptr;
        buehne.klicke(buehne.teil(u"kurzbefehleAendern"_s));
        QQuickItem* recorder = nullptr;
        if (!wartet([&] {
                recorder = Buehne::finde(buehne.fenster().contentItem(), u"recorder_"_s + feld);
                return recorder && recorder->isVisible();
            }))
            return nullptr;
        buehne.ordnen();
        return recorder;
    }
    AppConfig gespeichert() const
    {
        return AppConfig::fromJson(
                   QJsonDocument::fromJson(TempHome::read(ConfigStore::directory() + u"/config.json"_s)).object())
            .value_or(AppConfig{});
    }

    SessionController sitzung{SessionController::Umgebung{}};
    HotkeyTap tap{std::make_shared<X11Tastatur>()};
};

} // namespace

TEST_F(ShortcutRecorderTest, KeysBecomeHotkeysByTheirPosition)
{
    struct Fall {
        QStringList tasten;
        std::optional<Shortcut> erwartet;
    };
    const Fall faelle[] = {
        {{u"tippe"_s, u"Control_R"_s}, Shortcut::modifierOnly(62)},
        {{u"tippe"_s, u"Alt_R"_s}, Shortcut::modifierOnly(61)},
        {{u"tippe"_s, u"Super_L"_s}, Shortcut::modifierOnly(55)},
        {{u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"space"_s, u"loslasse"_s, u"Alt_L"_s,
          u"loslasse"_s, u"Control_L"_s},
         Shortcut{KeyCode::space, ModifierFlag::control | ModifierFlag::option, false}},
        // Nothing that makes a hotkey: recording goes on.
        {{u"tippe"_s, u"Caps_Lock"_s}, std::nullopt},
        {{u"tippe"_s, u"a"_s}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten.join(u' ').toStdString());
        QQuickItem* recorder = zeige();
        ASSERT_NE(recorder, nullptr);
        QSignalSpy aufgenommen(recorder, SIGNAL(aufgenommen(QVariant)));
        buehne.klicke(recorder);
        ASSERT_TRUE(aufnahme(recorder)->recording());
        EXPECT_TRUE(TastenPause::geteilt()->aktiv());
        sende(f.tasten);
        if (f.erwartet) {
            ASSERT_TRUE(wartet([&] { return aufgenommen.size() == 1; }));
            EXPECT_EQ(aufgenommen.front().front().value<QVariant>().value<Shortcut>(), *f.erwartet);
            EXPECT_FALSE(aufnahme(recorder)->recording());
            EXPECT_FALSE(TastenPause::geteilt()->aktiv());
        } else {
            EXPECT_TRUE(aufgenommen.isEmpty());
            EXPECT_TRUE(aufnahme(recorder)->recording());
            buehne.klicke(recorder);
            EXPECT_FALSE(aufnahme(recorder)->recording());
        }
    }
}

TEST_F(ShortcutRecorderTest, EscapeStopsAndKeepsTheHotkey)
{
    QQuickItem* recorder = zeige();
    ASSERT_NE(recorder, nullptr);
    QSignalSpy aufgenommen(recorder, SIGNAL(aufgenommen(QVariant)));
    buehne.klicke(recorder);
    sende({u"tippe"_s, u"Escape"_s});
    ASSERT_TRUE(wartet([&] { return !aufnahme(recorder)->recording(); }));
    EXPECT_TRUE(aufgenommen.isEmpty());
    EXPECT_EQ(aufnahme(recorder)->label(), Shortcut::modifierOnly(KeyCode::rightControl).label());
    EXPECT_FALSE(TastenPause::geteilt()->aktiv());
}

TEST_F(ShortcutRecorderTest, ATakenHotkeyIsRefusedForOnePointSixSeconds)
{
    QQuickItem* recorder = zeige({Shortcut::modifierOnly(KeyCode::rightControl)});
    ASSERT_NE(recorder, nullptr);
    QSignalSpy aufgenommen(recorder, SIGNAL(aufgenommen(QVariant)));
    buehne.klicke(recorder);
    sende({u"tippe"_s, u"Control_R"_s});
    ASSERT_TRUE(wartet([&] { return aufnahme(recorder)->conflict(); }));
    EXPECT_TRUE(buehne.teil(u"vergeben"_s)->isVisible());
    EXPECT_TRUE(aufgenommen.isEmpty());
    EXPECT_TRUE(aufnahme(recorder)->recording());
    zeit->vorspulen(1.5);
    EXPECT_TRUE(aufnahme(recorder)->conflict());
    zeit->vorspulen(0.1);
    EXPECT_FALSE(aufnahme(recorder)->conflict());

    // Each refused press shows the message for its own 1.6 s, also one while it shows.
    sende({u"tippe"_s, u"Control_R"_s});
    ASSERT_TRUE(wartet([&] { return aufnahme(recorder)->conflict(); }));
    zeit->vorspulen(1.0);
    const int geplant = zeit->geplant();
    sende({u"tippe"_s, u"Control_R"_s});
    ASSERT_TRUE(wartet([&] { return zeit->geplant() > geplant; })) << "the second press was taken";
    zeit->vorspulen(1.5);
    EXPECT_TRUE(aufnahme(recorder)->conflict()) << "0.1 s before the second press's end";
    zeit->vorspulen(0.1);
    EXPECT_FALSE(aufnahme(recorder)->conflict());
    buehne.klicke(recorder);
}

TEST_F(ShortcutRecorderTest, TheWindowsOwnShortcutsDoNotFireWhileRecording)
{
    QQuickItem* recorder = zeige();
    ASSERT_NE(recorder, nullptr);
    QQmlComponent bauplan(&Ansichten::motor());
    bauplan.setData("import QtQuick\nShortcut { sequence: \"Ctrl+Q\"; property int mal: 0; onActivated: mal++ }",
                    QUrl());
    std::unique_ptr<QObject> kurz(bauplan.create());
    ASSERT_NE(kurz, nullptr) << bauplan.errorString().toStdString();
    kurz->setParent(recorder);
    const QStringList strgQ{u"druecke"_s, u"Control_L"_s, u"tippe"_s, u"q"_s, u"loslasse"_s, u"Control_L"_s};

    // Not recording: the window's shortcut works.
    sende(strgQ);
    ASSERT_TRUE(wartet([&] { return kurz->property("mal").toInt() == 1; }));

    QSignalSpy aufgenommen(recorder, SIGNAL(aufgenommen(QVariant)));
    buehne.klicke(recorder);
    sende(strgQ);
    ASSERT_TRUE(wartet([&] { return aufgenommen.size() == 1; }));
    EXPECT_EQ(aufgenommen.front().front().value<QVariant>().value<Shortcut>(),
              (Shortcut{12, ModifierFlag::control, false}));
    EXPECT_EQ(kurz->property("mal").toInt(), 1);
    kurz.release()->deleteLater();
}

TEST_F(ShortcutRecorderTest, AHotkeyRecordedInTheSheetIsSavedAndShownBehindIt)
{
    QQuickItem* fenster =
        buehne.zeige(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Settings"_s);
    ASSERT_NE(fenster, nullptr);
    buehne.fenster().requestActivate();
    ASSERT_TRUE(wartet([&] { return buehne.fenster().isActive(); }));
    buehne.klicke(buehne.teil(u"kurzbefehleAendern"_s));
    QQuickItem* recorder = nullptr;
    ASSERT_TRUE(wartet([&] {
        recorder = Buehne::finde(buehne.fenster().contentItem(), u"recorder_dictationShortcut"_s);
        return recorder && recorder->isVisible();
    }));
    buehne.ordnen();
    buehne.klicke(recorder);
    // The agent's right Super is taken; right Alt is free.
    sende({u"tippe"_s, u"Super_R"_s});
    EXPECT_EQ(app.config().dictationShortcut, Shortcut::modifierOnly(KeyCode::rightControl));
    sende({u"tippe"_s, u"Alt_R"_s});
    ASSERT_TRUE(wartet([&] { return app.config().dictationShortcut == Shortcut::modifierOnly(KeyCode::rightOption); }));
    const QJsonObject gespeichert =
        QJsonDocument::fromJson(TempHome::read(ConfigStore::directory() + u"/config.json"_s)).object();
    EXPECT_EQ(Shortcut::fromJson(gespeichert.value(u"dictationShortcut"_s)),
              Shortcut::modifierOnly(KeyCode::rightOption));
    EXPECT_EQ(Buehne::finde(buehne.teil(u"kurzbefehle"_s), u"hinweis"_s)->property("text"),
              u"Halte "_s + Shortcut::modifierOnly(KeyCode::rightOption).label() + u" und sprich."_s);
}

TEST_F(ShortcutRecorderTapTest, TheDictationKeyStartsNoTakeWhileRecordingAndTheRecordedOneDoesAfterwards)
{
    QSignalSpy zustand(&sitzung, &SessionController::stateChanged);
    QQuickItem* recorder = blattRecorder(u"dictationShortcut"_s);
    ASSERT_NE(recorder, nullptr);
    Tastenaufnahme* aufnahme = recorder->findChild<Tastenaufnahme*>();

    // Right Control held and let go while recording: the recorder takes it, the session does not.
    buehne.klicke(recorder);
    ASSERT_TRUE(aufnahme->recording());
    sende({u"druecke"_s, u"Control_R"_s});
    QTest::qWait(200);
    EXPECT_TRUE(zustand.isEmpty());
    sende({u"loslasse"_s, u"Control_R"_s});
    ASSERT_TRUE(wartet([&] { return !aufnahme->recording(); }));
    QTest::qWait(300);
    EXPECT_TRUE(zustand.isEmpty());
    EXPECT_TRUE(sitzung.state().ist(SessionState::Art::idle));

    // Right Alt recorded: saved, and from now on it is the dictation key and right Control is not.
    buehne.klicke(recorder);
    ASSERT_TRUE(aufnahme->recording());
    sende({u"tippe"_s, u"Alt_R"_s});
    ASSERT_TRUE(wartet([&] { return app.config().dictationShortcut == Shortcut::modifierOnly(KeyCode::rightOption); }));
    EXPECT_EQ(gespeichert().dictationShortcut, Shortcut::modifierOnly(KeyCode::rightOption));
    EXPECT_TRUE(zustand.isEmpty());
    sende({u"tippe"_s, u"Control_R"_s});
    QTest::qWait(300);
    EXPECT_TRUE(zustand.isEmpty());
    sende({u"druecke"_s, u"Alt_R"_s});
    EXPECT_TRUE(wartet([&] { return !zustand.isEmpty(); }));
    sende({u"loslasse"_s, u"Alt_R"_s});
    sitzung.cancel(true);
}

TEST_F(ShortcutRecorderTapTest, ARecordedKeyReplacesTheOldOneInTheGrabs)
{
    // Hands-free is Control+Alt+Space; the tap holds it.
    ASSERT_EQ(app.config().handsFreeShortcut, DefaultShortcut::handsFree);
    EXPECT_FALSE(griffFreiFuerAndere(XK_space));
    EXPECT_TRUE(griffFreiFuerAndere(XK_j));

    QQuickItem* recorder = blattRecorder(u"handsFreeShortcut"_s);
    ASSERT_NE(recorder, nullptr);
    buehne.klicke(recorder);
    ASSERT_TRUE(recorder->findChild<Tastenaufnahme*>()->recording());
    // While recording the tap holds nothing.
    EXPECT_TRUE(griffFreiFuerAndere(XK_space));

    sende({u"druecke"_s, u"Control_L"_s, u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"j"_s, u"loslasse"_s, u"Alt_L"_s,
           u"loslasse"_s, u"Control_L"_s});
    const Shortcut neu{38, ModifierFlag::control | ModifierFlag::option, false};
    ASSERT_TRUE(wartet([&] { return app.config().handsFreeShortcut == neu; }));
    EXPECT_EQ(gespeichert().handsFreeShortcut, neu);
    EXPECT_FALSE(griffFreiFuerAndere(XK_j));
    EXPECT_TRUE(griffFreiFuerAndere(XK_space));
}

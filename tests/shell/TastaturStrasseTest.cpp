// The program without the mouse, in the real program under a window manager: every window, sheet
// and step that takes text has the keyboard in its first field as it opens; Tab shows where the
// keyboard is with a ring, Return presses the focused button and, in a field, the step's or sheet's
// main button; Escape closes the bell list, the account menu and the note window's question; the
// window manager's close of the setup skips it for good.
#include "FensterStrasse.h"
#include "Bilder.h"

#include "core/ConfigStore.h"
#include "support/WebPeer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include "support/XSicht.h"

using namespace Qt::StringLiterals;

namespace {

const QColor flieder(0x8A, 0x7B, 0xF0);

class TastaturStrasse : public FensterStrasse
{
protected:
    /// The field of the window that holds the keyboard now; none while no field does.
    std::optional<Vorleser::Element> fokusFeld() const
    {
        for (const Vorleser::Element& e : vorleser->sichtbare())
            if (e.rolle == u"text"_s && vorleser->fokussiert(e))
                return e;
        return std::nullopt;
    }
    /// Waits until the focused field reads `text`.
    bool feldLiest(const QString& text) const
    {
        return QTest::qWaitFor(
            [&] {
                const auto feld = fokusFeld();
                return feld && vorleser->text(*feld) == text;
            },
            60000);
    }
    /// Whether the element `rolle` `name` holds the keyboard.
    bool fokussiert(const QString& rolle, const QString& name) const
    {
        const auto e = warteAuf(rolle, name, 5000);
        return e && vorleser->fokussiert(*e);
    }
    /// Presses Tab until the button `name` holds the keyboard (at most 30 times).
    bool tabBis(const QString& name)
    {
        for (int i = 0; i < 30; ++i) {
            if (fokussiert(u"push button"_s, name))
                return true;
            taste(u"Tab"_s);
        }
        return fokussiert(u"push button"_s, name);
    }
    /// The focus ring shows around the button `name`: the accent's pixels on the line through its
    /// middle, on it or just beside it.
    bool ringUm(const QString& name) const
    {
        const auto e = warteAuf(u"push button"_s, name, 5000);
        if (!e)
            return false;
        const QImage bild = LaufendesVelmora::bildschirm(e->ort.adjusted(-6, -6, 6, 6));
        for (int x = 0; x < bild.width(); ++x) {
            const QColor farbe = bild.pixelColor(x, bild.height() / 2);
            if (std::abs(farbe.red() - flieder.red()) < 24 && std::abs(farbe.green() - flieder.green()) < 24
                && std::abs(farbe.blue() - flieder.blue()) < 24)
                return true;
        }
        return false;
    }
    void bild(const QRect& bereich, const QString& name)
    {
        QDir().mkpath(bilder::ordner());
        bilder::speichere(LaufendesVelmora::bildschirm(bereich), name);
    }
};

} // namespace

// The setup: the address and the name are typed without a click; Return in the name goes on; Tab
// rings the question's chips and Return chooses one and goes on.
TEST_F(TastaturStrasse, TheSetupsFieldsTakeTheKeyboardAndReturnGoesOn)
{
    ASSERT_TRUE(starte({}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(einrichtungsGroesse).has_value(); }, 60000));
    klicke(u"Los geht's"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Code senden"_s)) << baum();
    tippe(u"anna@example.org"_s);
    EXPECT_TRUE(feldLiest(u"anna@example.org"_s)) << baum();

    klicke(u"Später anmelden"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Weiter"_s)) << baum();
    tippe(u"Anna"_s);
    EXPECT_TRUE(feldLiest(u"Anna"_s)) << baum();
    taste(u"Return"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Beides"_s)) << baum();

    ASSERT_TRUE(tabBis(u"Beides"_s)) << baum();
    EXPECT_TRUE(ringUm(u"Beides"_s));
    bild(*fenster(einrichtungsGroesse), u"einrichtung-tab"_s);
    // Return chooses it: the question's button turns from "Überspringen" to "Weiter".
    taste(u"Return"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Weiter"_s)) << baum();
    ASSERT_TRUE(tabBis(u"Weiter"_s)) << baum();
    EXPECT_TRUE(ringUm(u"Weiter"_s));
    taste(u"Return"_s);
    EXPECT_TRUE(warteAuf(u"push button"_s, u"Vertrieb"_s)) << baum();
    EXPECT_TRUE(TempHome::read(home.configHome() + u"/velmora/velmora.conf"_s).contains("Beides"));
}

// The hub: the dictionary's sheet has the keyboard in its first field, Return saves it; the meeting
// notes' search has it as the page opens; the bell list and the account menu close with Escape;
// Tab rings the sidebar's rows and Return opens the page.
TEST_F(TastaturStrasse, TheHubsSheetsAndListsTakeTheKeyboardAndEscapeClosesItsLists)
{
    ASSERT_TRUE(starte({.einstellungen = eingerichtet()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));

    klicke(u"Wörterbuch"_s);
    klicke(u"Neuer Eintrag"_s);
    ASSERT_TRUE(warteAuf(u"label"_s, u"Neuer Eintrag"_s)) << baum();
    tippe(u"btw"_s);
    EXPECT_TRUE(feldLiest(u"btw"_s)) << baum();
    taste(u"Tab"_s);
    tippe(u"by the way"_s);
    taste(u"Return"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Neuer Eintrag"_s); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TempHome::read(home.data(u"dictionary.json"_s)).contains("by the way"); },
                                60000));

    klicke(u"Mitschreiber"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Neue Notiz"_s)) << baum();
    tippe(u"Budget"_s);
    EXPECT_TRUE(feldLiest(u"Budget"_s)) << baum();

    // The bell list: its title shows; Escape takes it away.
    klicke(u"Mitteilungen"_s);
    ASSERT_TRUE(warteAuf(u"label"_s, u"Mitteilungen"_s)) << baum();
    bild(*fenster(hubGroesse), u"hub-mitteilungen"_s);
    taste(u"Escape"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Mitteilungen"_s); }, 60000)) << baum();
    // The account menu: a second "Einstellungen" while it shows.
    const auto einstellungen = [this] {
        int n = 0;
        for (const Vorleser::Element& e : vorleser->sichtbare())
            n += e.rolle == u"push button"_s && e.name == u"Einstellungen"_s;
        return n;
    };
    klicke(u"Konto"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return einstellungen() == 2; }, 60000)) << baum();
    taste(u"Escape"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return einstellungen() == 1; }, 60000)) << baum();

    // Tab to a row of the sidebar: its ring; Return opens its page.
    ASSERT_TRUE(tabBis(u"Einblicke"_s)) << baum();
    EXPECT_TRUE(ringUm(u"Einblicke"_s));
    bild(*fenster(hubGroesse), u"hub-tab"_s);
    taste(u"Return"_s);
    EXPECT_TRUE(warteAuf(u"push button"_s, u"Deine Zahlen als Bild teilen"_s)) << baum();
}

// Alt+S: what is typed at once lands in the new scratch note's title, without a click.
TEST_F(TastaturStrasse, TheScratchNoteFromAltSTakesTheKeyboard)
{
    ASSERT_TRUE(starte({.einstellungen = eingerichtet()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));
    tasten({u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"s"_s, u"loslasse"_s, u"Alt_L"_s});
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(zettelGroesse).has_value(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == fenster(zettelGroesse); }, 60000));
    tippe(u"Einkauf"_s);
    taste(u"Return"_s);
    tippe(u"Milch"_s);
    taste(u"Escape"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            const QByteArray notizen = TempHome::read(home.data(u"notizen.json"_s));
            return notizen.contains("\"Einkauf\"") && notizen.contains("\"Milch\"");
        },
        60000))
        << TempHome::read(home.data(u"notizen.json"_s)).toStdString();
}

// The hub asks for the keyboard once, as it opens at the start: a second request a moment later
// would take the keyboard back from the application the user has gone on to meanwhile.
TEST_F(TastaturStrasse, TheHubAsksForTheKeyboardOnceAsItOpens)
{
    // Every request for the active window goes to the window manager through the root window.
    XSicht x;
    ASSERT_TRUE(x.verbunden());
    XSelectInput(x.display(), x.wurzel(), StructureNotifyMask | SubstructureNotifyMask);
    XSync(x.display(), False);

    ASSERT_TRUE(starte({.einstellungen = eingerichtet()}));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const auto hub = fenster(hubGroesse);
            return hub && velmora->aktivesFenster() == hub;
        },
        60000));
    // Whatever the start left queued has run by the time the program answers on its bus.
    ASSERT_FALSE(velmora->trayMenue().isEmpty());
    XSync(x.display(), False);
    const Atom aktivieren = x.atom("_NET_ACTIVE_WINDOW");
    int bitten = 0;
    while (XPending(x.display())) {
        XEvent e;
        XNextEvent(x.display(), &e);
        if (e.type == ClientMessage && e.xclient.message_type == aktivieren)
            ++bitten;
    }
    EXPECT_EQ(bitten, 1);
}

// The setup closed by the window manager (Alt+F4) counts as skipped: the hub shows, and the next
// start opens no setup.
TEST_F(TastaturStrasse, TheWindowManagersCloseSkipsTheSetupForGood)
{
    ASSERT_TRUE(starte({}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(einrichtungsGroesse).has_value(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == fenster(einrichtungsGroesse); }, 60000));
    tasten({u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"F4"_s, u"loslasse"_s, u"Alt_L"_s});
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000)) << velmora->fehlerausgabe().toStdString();
    EXPECT_FALSE(fenster(einrichtungsGroesse).has_value());
    EXPECT_TRUE(TempHome::read(ConfigStore::directory() + u"/config.json"_s).contains("\"onboardingDone\": true"));

    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    ASSERT_TRUE(velmora->endetSauber());
    ASSERT_TRUE(starte({}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));
    EXPECT_FALSE(fenster(einrichtungsGroesse).has_value());
}

// A meeting stopped after a few words asks whether it was started by mistake, in the light look's
// buttons; Escape keeps the meeting, as the harmless answer.
TEST_F(TastaturStrasse, EscapeAnswersTheAccidentalStartQuestionWithKeep)
{
    WebPeer peer;
    peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::json(200, R"({"text":"Hallo zusammen"})"));
    ASSERT_TRUE(starte({.einstellungen = eingerichtet(), .dienst = peer.basis()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));
    tasten({u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_L"_s});
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(notizGroesse).has_value(); }, 60000));
    klicke(u"Stoppen"_s);
    ASSERT_TRUE(warteAuf(u"label"_s, u"Versehentlich gestartet?"_s, 30000)) << baum();
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Verwerfen"_s)) << baum();
    bild(*fenster(notizGroesse), u"notizfenster-versehentlich-fenster"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == fenster(notizGroesse); }, 60000));
    taste(u"Escape"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Versehentlich gestartet?"_s); }, 60000)) << baum();
    // Kept: the note is still there, and the window with it.
    EXPECT_TRUE(fenster(notizGroesse).has_value());
    const QJsonArray notizen = QJsonDocument::fromJson(TempHome::read(home.data(u"notizen.json"_s))).array();
    EXPECT_EQ(notizen.size(), 1);
}

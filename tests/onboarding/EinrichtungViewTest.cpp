// The setup wizard on a real window under Xvfb, with the real stores in a temporary home, the
// sign-in against the loopback peer and the wizard's clock moved by the test: the header, the
// steps' slide, the sign-in, the names, the questions, the practice and the speed, the end; and
// the setup window's host, which refuses to close.
#include "Buehne.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "onboarding/Einrichtung.h"
#include "platform/linux/LinuxFreigaben.h"
#include "platform/linux/PulseVerbindung.h"
#include "service/AnmeldeAblauf.h"
#include "service/DienstTest.h"
#include "session/Paster.h"
#include "shell/AppState.h"
#include "app/Einrichtungsfenster.h"
#include "support/Einstellungsprogramm.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class EinrichtungsHeim : public TempHomeFuerDenLauf
{
public:
    void SetUp() override
    {
        TempHomeFuerDenLauf::SetUp();
        UserDefaults::geteilt();
    }
};
[[maybe_unused]] const auto* const einrichtungsHeim = ::testing::AddGlobalTestEnvironment(new EinrichtungsHeim);

class EinrichtungView : public DienstTest
{
protected:
    EinrichtungView()
    {
        for (const QString& key : QSettings(UserDefaults::standardPath(), QSettings::IniFormat).allKeys())
            UserDefaults::geteilt()->entfernen(key);
        Einrichtung::setZeitgeber(uhr);
        AnmeldeAblauf::setzeWortung({});
    }
    ~EinrichtungView() override { Einrichtung::setZeitgeber(nullptr); }

    QQuickItem* zeige(const QString& ab = u"willkommen"_s)
    {
        QQuickItem* ansicht = buehne.zeige(u"EinrichtungView"_s, {{u"app"_s, QVariant::fromValue(&app)}, {u"ab"_s, ab}},
                                           u"Onboarding"_s);
        EXPECT_NE(ansicht, nullptr);
        return ansicht;
    }
    Einrichtung* einrichtung() const
    {
        return qvariant_cast<Einrichtung*>(buehne.ansicht()->property("einrichtung"));
    }
    /// The step shown now, once the slide is over.
    QQuickItem* schritt()
    {
        animation.vorspulen(1500);
        // A step that slid out is deleted in the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buehne.ordnen();
        return qvariant_cast<QQuickItem*>(buehne.ansicht()->property("schrittInhalt"));
    }
    QQuickItem* teil(const QString& name) { return Buehne::finde(schritt(), name); }
    /// The steps on the stage, the one leaving included.
    int schritteAufDerBuehne() const { return int(buehne.teil(u"schrittFlaeche"_s)->childItems().size()); }
    void klicke(const QString& name)
    {
        QQuickItem* item = teil(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        buehne.klicke(item);
    }
    void tippe(const char* text)
    {
        for (const char* z = text; *z; ++z)
            QTest::keyClick(&buehne.fenster(), *z);
    }

    std::shared_ptr<TestZeitgeber> uhr = std::make_shared<TestZeitgeber>();
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Animationsuhr animation;
    Buehne buehne;
};

} // namespace

TEST_F(EinrichtungView, AtTheWelcomeTheHeaderMarksTheFirstChapterAndBackIsOff)
{
    ASSERT_NE(zeige(), nullptr);
    EXPECT_EQ(einrichtung()->schritt(), Einrichtung::Willkommen);
    EXPECT_EQ(buehne.teil(u"zurueck"_s)->opacity(), 0);
    EXPECT_NEAR(buehne.teil(u"fortschrittFuellung"_s)->width(), buehne.teil(u"fortschritt"_s)->width() / 12, 0.5);
    QQuickItem* kapitel = buehne.teil(u"kapitel"_s);
    const QList<QQuickItem*> namen = kapitel->childItems();
    EXPECT_EQ(namen.first()->property("text").toString(), u"LOS GEHT'S"_s);
    EXPECT_TRUE(namen.first()->property("font").value<QFont>().bold());
    EXPECT_FALSE(namen.at(1)->property("font").value<QFont>().bold());
}

TEST_F(EinrichtungView, AStepSlidesInWhileTheLastOneSlidesOutAndGoes)
{
    ASSERT_NE(zeige(), nullptr);
    QQuickItem* willkommen = schritt();
    klicke(u"losGehts"_s);
    // At once both: the new step entering, the old one leaving. (Looked at before any frame: on a
    // busy machine the slide was twice seen over after three frames of the test's clock.)
    EXPECT_EQ(schritteAufDerBuehne(), 2);
    ASSERT_EQ(einrichtung()->schritt(), Einrichtung::Anmelden);
    const QPointer<QQuickItem> weg(willkommen);
    QQuickItem* anmelden = schritt();
    ASSERT_NE(anmelden, nullptr);
    EXPECT_EQ(schritteAufDerBuehne(), 1);
    EXPECT_TRUE(weg.isNull());
    EXPECT_NE(Buehne::finde(anmelden, u"codeSenden"_s), nullptr);
    // The header follows at once: back shows, the chapter is "Konto".
    EXPECT_EQ(buehne.teil(u"zurueck"_s)->opacity(), 1);
    EXPECT_EQ(einrichtung()->kapitel(), 1);
}

TEST_F(EinrichtungView, SigningInAgainstTheServiceMovesOnToTheName)
{
    ASSERT_NE(zeige(u"anmelden"_s), nullptr);
    QQuickItem* senden = teil(u"codeSenden"_s);
    EXPECT_FALSE(senden->isEnabled());
    buehne.klicke(teil(u"adresse"_s));
    tippe("a@");
    EXPECT_TRUE(senden->isEnabled());
    tippe("example.org\r");
    // Return starts nothing.
    EXPECT_TRUE(m_peer.anfragen(u"/auth/v1/otp"_s).isEmpty());
    buehne.klicke(senden);
    ASSERT_TRUE(wartet([&] { return teil(u"code"_s)->isVisible(); }));
    EXPECT_FALSE(teil(u"anmelden"_s)->isEnabled());
    buehne.klicke(teil(u"code"_s));
    tippe("123");
    EXPECT_FALSE(teil(u"anmelden"_s)->isEnabled());
    tippe("456");
    buehne.klicke(teil(u"anmelden"_s));
    ASSERT_TRUE(wartet([&] { return einrichtung()->schritt() == Einrichtung::Name; }));
    EXPECT_EQ(m_peer.anfragen(u"/auth/v1/verify"_s).size(), 1);

    // Back on the sign-in: the signed-in variant with the address.
    einrichtung()->zurueck();
    EXPECT_TRUE(teil(u"weiterAngemeldet"_s)->isVisible());
    EXPECT_EQ(teil(u"angemeldetText"_s)->property("text").toString(),
              u"Angemeldet als a@example.org. Dein Konto hält den Erkennungs-Schlüssel und deine Einstellungen — auf jedem Rechner."_s);
}

TEST_F(EinrichtungView, TheNamesAreStoredAsTypedAndWeiterNeedsAFirstName)
{
    ASSERT_NE(zeige(u"name"_s), nullptr);
    QQuickItem* weiter = teil(u"weiter"_s);
    EXPECT_FALSE(weiter->isEnabled());
    buehne.klicke(teil(u"vorname"_s));
    QTest::keyClick(&buehne.fenster(), Qt::Key_Space);
    QTest::keyClick(&buehne.fenster(), Qt::Key_Tab, Qt::NoModifier);
    EXPECT_FALSE(weiter->isEnabled());
    buehne.klicke(teil(u"vorname"_s));
    tippe(" ");
    EXPECT_FALSE(weiter->isEnabled());
    tippe("A");
    EXPECT_EQ(UserDefaults::geteilt()->text(DefaultsKey::kontoVorname), u"  A"_s);
    EXPECT_TRUE(weiter->isEnabled());
    buehne.klicke(teil(u"nachname"_s));
    tippe("Berg");
    EXPECT_EQ(UserDefaults::geteilt()->text(DefaultsKey::kontoNachname), u"Berg"_s);
    buehne.klicke(weiter);
    EXPECT_EQ(einrichtung()->schritt(), Einrichtung::Wofuer);
}

TEST_F(EinrichtungView, TheQuestionsStoreTheirAnswersSortedAndShowThemAgain)
{
    ASSERT_NE(zeige(u"wofuer"_s), nullptr);
    EXPECT_EQ(teil(u"frageKnopf"_s)->property("text").toString(), u"Überspringen"_s);
    klicke(u"chip:Beides"_s);
    klicke(u"frageKnopf"_s);
    EXPECT_EQ(UserDefaults::geteilt()->liste(DefaultsKey::frageWofuer), QStringList{u"Beides"_s});

    // One answer only on the job.
    ASSERT_EQ(einrichtung()->schritt(), Einrichtung::Beruf);
    klicke(u"chip:Vertrieb"_s);
    klicke(u"chip:Beratung"_s);
    klicke(u"chip:Beratung"_s);
    klicke(u"frageKnopf"_s);
    EXPECT_EQ(UserDefaults::geteilt()->liste(DefaultsKey::frageBeruf), QStringList{u"Beratung"_s});

    // Several places, stored sorted; a chip pressed twice is cleared.
    ASSERT_EQ(einrichtung()->schritt(), Einrichtung::Orte);
    for (const QString& ort : {u"WhatsApp & Chats"_s, u"Slack / Teams"_s, u"Dokumente"_s, u"Slack / Teams"_s})
        klicke(u"chip:"_s + ort);
    EXPECT_EQ(teil(u"frageKnopf"_s)->property("text").toString(), u"Weiter"_s);
    klicke(u"frageKnopf"_s);
    EXPECT_EQ(UserDefaults::geteilt()->liste(DefaultsKey::frageOrte),
              (QStringList{u"Dokumente"_s, u"WhatsApp & Chats"_s}));

    // Back to the first question: its stored answer is chosen again.
    while (einrichtung()->schritt() != Einrichtung::Wofuer)
        einrichtung()->zurueck();
    EXPECT_EQ(teil(u"frageKnopf"_s)->property("text").toString(), u"Weiter"_s);
    EXPECT_EQ(teil(u"chip:Beides"_s)->property("an").toBool(), true);
}

TEST_F(EinrichtungView, SkippingEndsTheWizardOnEveryStepButTheLast)
{
    ASSERT_NE(zeige(), nullptr);
    QSignalSpy fertig(buehne.ansicht(), SIGNAL(fertig()));
    buehne.klicke(buehne.teil(u"ueberspringen"_s));
    EXPECT_EQ(fertig.size(), 1);
    einrichtung()->weiter(Einrichtung::Geschafft);
    schritt();
    EXPECT_EQ(buehne.teil(u"ueberspringen"_s)->opacity(), 0);
    buehne.klicke(buehne.teil(u"ueberspringen"_s));
    EXPECT_EQ(fertig.size(), 1);
    klicke(u"loslegen"_s);
    EXPECT_EQ(fertig.size(), 2);
}

TEST_F(EinrichtungView, ThePracticeWaitsForThreeCharactersAndTheSpeedComesFromTheNewestItem)
{
    ASSERT_NE(zeige(u"probe"_s), nullptr);
    EXPECT_EQ(buehne.teil(u"zurueck"_s)->opacity(), 0);
    EXPECT_EQ(einrichtung()->kapitel(), 5);
    EXPECT_FALSE(teil(u"probeWeiter"_s)->isVisible());
    buehne.klicke(teil(u"probeFeld"_s));
    tippe("  ab  ");
    EXPECT_FALSE(teil(u"probeWeiter"_s)->isVisible());
    tippe("c");
    EXPECT_TRUE(teil(u"probeWeiter"_s)->isVisible());

    HistoryItem item;
    item.cleaned = QStringList(30, u"Wort"_s).join(u' ');
    item.seconds = 10;
    store.addHistory(item);
    klicke(u"probeWeiter"_s);
    ASSERT_EQ(einrichtung()->schritt(), Einrichtung::Tempo);
    EXPECT_TRUE(einrichtung()->dunkel());
    EXPECT_EQ(Buehne::finde(teil(u"stimme"_s), u"wert"_s)->property("text").toString(), u"180 Wörter/min"_s);
    EXPECT_NEAR(Buehne::finde(teil(u"tippen"_s), u"balken"_s)->width(), 36.11, 0.01);
    EXPECT_TRUE(teil(u"faktorSatz"_s)->property("text").toString().contains(u"×3 schneller"_s));

    // Back stops at the step opened at; the practice's text is kept.
    einrichtung()->zurueck();
    einrichtung()->zurueck();
    EXPECT_EQ(einrichtung()->schritt(), Einrichtung::Probe);
    EXPECT_TRUE(teil(u"probeWeiter"_s)->isVisible());
}

// The practice says where the dictation is recognised: German, which no installed model serves,
// in the cloud, whatever the settings' default asks for; English, with Debian's model, here.
TEST_F(EinrichtungView, ThePracticeSaysWhereTheDictationIsRecognised)
{
    for (const auto& [sprache, satz] :
         {std::pair{u"de"_s,
                    u"Für Deutsch ist auf diesem Rechner kein Sprachmodell installiert: Erkennung über die Cloud."_s},
          std::pair{u"en"_s, u"Für Englisch ist ein Sprachmodell installiert: Erkennung auf diesem Rechner."_s}}) {
        AppConfig config = app.config();
        config.language = sprache;
        app.setConfig(config);
        if (!buehne.ansicht()) {
            ASSERT_NE(zeige(u"probe"_s), nullptr);
        }
        EXPECT_TRUE(wartet([&] { return teil(u"erkennungsweg"_s)->property("text").toString() == satz; }))
            << teil(u"erkennungsweg"_s)->property("text").toString().toStdString();
        EXPECT_TRUE(teil(u"erkennungsweg"_s)->isVisible());
    }
}

TEST_F(EinrichtungView, TheCarouselTurnsEveryThreePointSixSecondsOnTheWizardsClock)
{
    ASSERT_NE(zeige(), nullptr);
    QQuickItem* w = schritt();
    const auto dunklerPunkt = [&] {
        int dunkel = -1;
        for (int i = 0; i < 3; ++i) {
            if (Buehne::finde(w, u"punkt"_s + QString::number(i))->property("color").value<QColor>() == QColor(0x1D1C22))
                dunkel = dunkel < 0 ? i : 99;
        }
        return dunkel;
    };
    EXPECT_EQ(dunklerPunkt(), 0);
    uhr->vorspulen(3.5);
    EXPECT_EQ(dunklerPunkt(), 0);
    uhr->vorspulen(0.1);
    EXPECT_EQ(dunklerPunkt(), 1);
    uhr->vorspulen(7.2);
    EXPECT_EQ(dunklerPunkt(), 0);
    animation.vorspulen(600);
    EXPECT_EQ(Buehne::finde(w, u"motiv0"_s)->opacity(), 1);
    EXPECT_EQ(Buehne::finde(w, u"motiv1"_s)->opacity(), 0);
}

// The setup window is of fixed size and ends through its owner: by "Loslegen", or by the window
// manager's close, which its owner takes as "Überspringen"; either runs after its own event.
TEST_F(EinrichtungView, TheSetupWindowIsFixedAndEndsThroughItsOwnerByItsButtonOrTheClose)
{
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "closed" : "Loslegen");
        int fertig = 0;
        std::unique_ptr<RegulaeresFenster> fenster =
            Einrichtungsfenster::bauen(&app, u"geschafft"_s, [&] { ++fertig; });
        ASSERT_NE(fenster, nullptr);
        fenster->zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        EXPECT_EQ(fenster->size(), QSize(760, 620));
        EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize());
        // The window manager's own decorations, its close among them.
        EXPECT_FALSE(fenster->flags() & Qt::CustomizeWindowHint);

        QQuickItem* loslegen = nullptr;
        ASSERT_TRUE(wartet([&] {
            loslegen = Buehne::finde(fenster->inhalt(), u"loslegen"_s);
            return loslegen && loslegen->isVisible();
        }));
        if (schliessen)
            fenster->close();
        else
            QMetaObject::invokeMethod(loslegen, "clicked");
        // After the click's or the close's own event, once.
        EXPECT_EQ(fertig, 0);
        ASSERT_TRUE(wartet([&] { return fertig == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(fertig, 1);
    }
}

TEST_F(EinrichtungView, AKeyRecordedForDictationIsMadeDistinctAtOnceAndShownOnTheCap)
{
    ASSERT_NE(zeige(u"kurzbefehl"_s), nullptr);
    EXPECT_EQ(teil(u"tastenkappe"_s)->property("text").toString(), app.config().dictationShortcut.label());
    // The hands-free key, recorded as the dictation key (the wizard gives the recorder no taken keys).
    const AppConfig vorher = app.config();
    QQuickItem* recorder = teil(u"recorder"_s);
    ASSERT_TRUE(QMetaObject::invokeMethod(recorder, "aufgenommen",
                                          Q_ARG(QVariant, QVariant::fromValue(vorher.handsFreeShortcut))));
    AppConfig erwartet = vorher;
    erwartet.dictationShortcut = vorher.handsFreeShortcut;
    erwartet = ConfigStore::sanitized(erwartet);
    EXPECT_EQ(app.config().dictationShortcut, erwartet.dictationShortcut);
    EXPECT_EQ(app.config().handsFreeShortcut, erwartet.handsFreeShortcut);
    EXPECT_NE(app.config().handsFreeShortcut, app.config().dictationShortcut);
    EXPECT_EQ(ConfigStore::load().dictationShortcut, erwartet.dictationShortcut);
    buehne.ordnen();
    EXPECT_EQ(teil(u"tastenkappe"_s)->property("text").toString(), app.config().dictationShortcut.label());
    klicke(u"ausprobieren"_s);
    EXPECT_EQ(einrichtung()->schritt(), Einrichtung::Probe);
}

// Without the permissions: the accessibility card's first click switches the desktop's
// accessibility on, the second starts its settings (a settings program first in PATH notes how).
TEST_F(EinrichtungView, TheAccessibilityCardsSecondClickStartsTheDesktopsSettings)
{
    const Einstellungsprogramm einstellungen(m_home.dataHome() + u"/bin"_s);
    ASSERT_TRUE(einstellungen.bereit());
    qputenv("PULSE_SERVER", "unix:/nirgends/native");
    Freigaben::setAktuell(std::make_shared<LinuxFreigaben>(std::make_shared<PulseVerbindung>(), ":97"_ba));
    const auto zurueck = qScopeGuard([] {
        qunsetenv("PULSE_SERVER");
        Freigaben::setAktuell(nullptr);
    });
    Paster paster(nullptr, nullptr, nullptr, nullptr, nullptr);
    app.openAccessibilitySettings = [&paster] { paster.openAccessibilitySettings(); };

    zeige(u"berechtigungen"_s);
    uhr->vorspulen(0.5);
    ASSERT_FALSE(einrichtung()->hilfenErlaubt());
    QQuickItem* karte = teil(u"hilfenKarte"_s);
    ASSERT_NE(karte, nullptr);
    buehne.klicke(Buehne::finde(karte, u"knopf"_s));
    EXPECT_TRUE(einrichtung()->hilfenSchonGefragt());
    QTest::qWait(200);
    EXPECT_FALSE(einstellungen.aufgerufen()) << "the first click asks nothing of the settings";
    buehne.ordnen();
    buehne.klicke(Buehne::finde(karte, u"knopf"_s));
    ASSERT_TRUE(wartet([&] { return einstellungen.aufgerufen(); }));
    EXPECT_EQ(einstellungen.argumente(), "universal-access");
}

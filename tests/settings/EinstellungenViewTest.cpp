// The settings window's content on a real window under Xvfb, with the real stores in a temporary
// home: building pages writes nothing, switches write only when flipped, pickers write the
// settings record, the history's deletion and its failures, the login item's failure.
#include "Buehne.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/TastenPause.h"
#include "core/UserDefaults.h"
#include "hub/Tastenaufnahme.h"
#include "meetings/KalenderWache.h"
#include "meetings/Mitschreiber.h"
#include "platform/linux/EdsKalenderquelle.h"
#include "session/Paster.h"
#include "settings/EinstellungsSeite.h"
#include "settings/Einstellungsregeln.h"
#include "shell/AppState.h"
#include "support/EdsSitzung.h"
#include "support/Einstellungsprogramm.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QQmlProperty>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

/// The run's home, with the program's one user-defaults file made inside it at once.
class EinstellungsHeim : public TempHomeFuerDenLauf
{
public:
    void SetUp() override
    {
        TempHomeFuerDenLauf::SetUp();
        UserDefaults::geteilt();
    }
};
[[maybe_unused]] const auto* const einstellungsHeim = ::testing::AddGlobalTestEnvironment(new EinstellungsHeim);

const QStringList alleSeiten{u"allgemein"_s,     u"system"_s,       u"mitschreiber"_s, u"coding"_s,
                             u"experimentell"_s, u"verbindungen"_s, u"mcp"_s,          u"konto"_s,
                             u"team"_s,          u"tarife"_s,       u"daten"_s};

/// Every item below `wurzel` (itself included) for which `passt` holds.
QList<QQuickItem*> alleTeile(QQuickItem* wurzel, const std::function<bool(QQuickItem*)>& passt)
{
    QList<QQuickItem*> gefunden;
    if (passt(wurzel))
        gefunden.append(wurzel);
    for (QQuickItem* kind : wurzel->childItems())
        gefunden.append(alleTeile(kind, passt));
    return gefunden;
}

/// The calendar watcher's parts for the settings pages: `quelle` and the program's one defaults.
KalenderWache::Teile kalenderTeile(std::shared_ptr<Kalenderquelle> quelle)
{
    return KalenderWache::Teile{.quelle = std::move(quelle),
                                .karte = nullptr,
                                .defaults = UserDefaults::geteilt(),
                                .zeit = nullptr,
                                .schreiber = nullptr,
                                .jetzt = {},
                                .zone = std::nullopt};
}

bool istMerkschalter(QQuickItem* item)
{
    return item->metaObject()->indexOfProperty("schluessel") >= 0
           && item->metaObject()->indexOfProperty("standard") >= 0
           && item->metaObject()->indexOfProperty("checked") >= 0;
}

/// A window that counts the keys it gets.
class Tastenzaehler : public QWindow
{
public:
    int tasten = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++tasten; }
};

class EinstellungenViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every key starts absent.
        for (const QString& key : QSettings(UserDefaults::standardPath(), QSettings::IniFormat).allKeys())
            UserDefaults::geteilt()->entfernen(key);
    }

    QQuickItem* zeigeFenster()
    {
        QQuickItem* fenster =
            buehne.zeige(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Settings"_s);
        EXPECT_NE(fenster, nullptr);
        return fenster;
    }
    void waehle(const QString& seite)
    {
        buehne.ansicht()->setProperty("seite", seite);
        buehne.ordnen();
    }
    /// The page the window shows now.
    QQuickItem* seite() const { return qvariant_cast<QQuickItem*>(buehne.teil(u"seitenlader"_s)->property("item")); }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }
    QString hinweis(const QString& zeile) const
    {
        return Buehne::finde(buehne.teil(zeile), u"hinweis"_s)->property("text").toString();
    }
    QJsonObject configDatei() const
    {
        return QJsonDocument::fromJson(TempHome::read(ConfigStore::directory() + u"/config.json"_s)).object();
    }

    TempHome heim;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(EinstellungenViewTest, TheSidebarShowsElevenPagesEachUnderItsOwnTitleAndBuildingThemWritesNothing)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    const EinstellungsSeiten katalog;
    const QByteArray vorgabenVorher = TempHome::read(UserDefaults::standardPath());
    EXPECT_EQ(buehne.teil(u"seitentitel"_s)->property("text"), u"Allgemein"_s);
    for (const QString& name : alleSeiten) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* punkt = buehne.teil(u"punkt_"_s + name);
        // The row's empty right-hand part selects it too.
        QTest::mouseClick(&buehne.fenster(), Qt::LeftButton, {},
                          punkt->mapToScene(QPointF(punkt->width() - 20, punkt->height() / 2)).toPoint());
        buehne.ordnen();
        EXPECT_EQ(buehne.ansicht()->property("seite"), name);
        EXPECT_TRUE(buehne.teil(u"rollen"_s)->isVisible());
        ASSERT_NE(seite(), nullptr);
        EXPECT_EQ(buehne.teil(u"seitentitel"_s)->property("text"), katalog.label(name));
    }
    EXPECT_EQ(buehne.teil(u"seitentitel"_s)->property("text"), u"Daten & Privatsphäre"_s);
    EXPECT_EQ(TempHome::read(UserDefaults::standardPath()), vorgabenVorher);
    EXPECT_FALSE(QFile::exists(ConfigStore::directory() + u"/config.json"_s));
    EXPECT_EQ(buehne.teil(u"version"_s)->property("text"), u"Velmora v0.1"_s);
}

TEST_F(EinstellungenViewTest, EverySwitchShowsItsKeysRegisteredDefaultWhileTheKeyIsAbsent)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    int gesehen = 0;
    for (const QString& name : alleSeiten) {
        waehle(name);
        if (!seite())
            continue;
        for (QQuickItem* schalter : alleTeile(seite(), istMerkschalter)) {
            const QString key = schalter->property("schluessel").toString();
            SCOPED_TRACE(key.toStdString());
            const QVariant registriert = UserDefaults::standardWert(key);
            ASSERT_TRUE(registriert.isValid());
            EXPECT_EQ(schalter->property("standard").toBool(), registriert.toBool());
            EXPECT_EQ(schalter->property("checked").toBool(), registriert.toBool());
            ++gesehen;
        }
    }
    EXPECT_GT(gesehen, 0);
}

TEST_F(EinstellungenViewTest, ASwitchReadsItsKeyOnceByTheSwitchReadingAndWritesOnlyWhenFlipped)
{
    struct Fall {
        QVariant gespeichert;
        bool zeigt;
    };
    // "coding.variablen" defaults to on.
    const Fall faelle[] = {{QVariant(), true}, {false, false},   {u"no"_s, false},
                           {u"0"_s, false},    {u"yes"_s, true}, {u"vielleicht"_s, true}};
    ASSERT_NE(zeigeFenster(), nullptr);
    // The coding page built anew, and its switch of "coding.variablen".
    const auto variablenSchalter = [this] {
        waehle(u"allgemein"_s);
        waehle(u"coding"_s);
        return alleTeile(seite(), [](QQuickItem* i) {
                   return istMerkschalter(i) && i->property("schluessel") == u"coding.variablen"_s;
               }).value(0);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert.toString().toStdString());
        if (f.gespeichert.isValid())
            UserDefaults::geteilt()->setzen(DefaultsKey::codingVariablen, f.gespeichert);
        else
            UserDefaults::geteilt()->entfernen(DefaultsKey::codingVariablen);
        QQuickItem* schalter = variablenSchalter();
        ASSERT_NE(schalter, nullptr);
        EXPECT_EQ(schalter->property("checked").toBool(), f.zeigt);
    }

    // Flipped off and on again: the key stays, holding the start value.
    UserDefaults::geteilt()->entfernen(DefaultsKey::codingVariablen);
    QQuickItem* schalter = variablenSchalter();
    ASSERT_NE(schalter, nullptr);
    buehne.klicke(schalter);
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::codingVariablen));
    EXPECT_FALSE(UserDefaults::geteilt()->schalter(DefaultsKey::codingVariablen));
    buehne.klicke(schalter);
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::codingVariablen));
    EXPECT_TRUE(UserDefaults::geteilt()->schalter(DefaultsKey::codingVariablen));
}

TEST_F(EinstellungenViewTest, ChoosingOnlyCopyWritesTheRecordAndChangesTheHintAtOnce)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    EXPECT_EQ(hinweis(u"sprachen"_s), u"Automatisch erkennen"_s);
    EXPECT_EQ(hinweis(u"nachDemDiktat"_s),
              u"Text landet direkt am Cursor — falls kein Textfeld aktiv ist, wartet er in der Zwischenablage"_s);
    QQuickItem* wahl = buehne.teil(u"einfuegewahl"_s);
    ASSERT_TRUE(QMetaObject::invokeMethod(wahl, "activated", Q_ARG(int, 1)));
    buehne.ordnen();
    EXPECT_EQ(app.config().pasteMode, PasteMode::clipboardOnly);
    EXPECT_EQ(configDatei().value(u"pasteMode"_s).toString(), u"clipboardOnly"_s);
    EXPECT_EQ(hinweis(u"nachDemDiktat"_s), u"Text nur in die Zwischenablage legen, du fügst selbst mit Strg+V ein"_s);
    EXPECT_EQ(wahl->property("displayText"), u"Nur kopieren"_s);

    // A stored language the list does not hold: no choice, and the hint says "Automatisch".
    AppConfig fremd = app.config();
    fremd.language = u"xx"_s;
    app.setConfig(fremd);
    buehne.ordnen();
    EXPECT_EQ(hinweis(u"sprachen"_s), u"Automatisch"_s);
    EXPECT_EQ(buehne.teil(u"sprachwahl"_s)->property("currentIndex"), -1);
}

TEST_F(EinstellungenViewTest, DeletingTheHistoryEmptiesItAndTheAudioFolderAndLeavesTheNotes)
{
    const QString audio = DataStore::audioDirectory();
    ASSERT_TRUE(QDir().mkpath(audio));
    HistoryItem eintrag;
    eintrag.cleaned = u"Hallo"_s;
    eintrag.audioFile = eintrag.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
    TempHome::write(audio + u'/' + eintrag.audioFile, "RIFF");
    TempHome::write(
        audio + u"/velmora-teil-1-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".m4a"_s, "x");
    ASSERT_TRUE(store.setHistory({eintrag}));
    const QString notizen = ConfigStore::directory() + u"/notizen.json"_s;
    TempHome::write(notizen, "[]");

    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"daten"_s);
    // "Abbrechen" leaves everything.
    buehne.klicke(buehne.teil(u"verlaufLoeschen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"abbrechen"_s) && imFenster(u"abbrechen"_s)->isVisible(); }));
    buehne.klicke(imFenster(u"abbrechen"_s));
    EXPECT_EQ(store.history().size(), 1);

    buehne.klicke(buehne.teil(u"verlaufLoeschen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"bestaetigen"_s) && imFenster(u"bestaetigen"_s)->isVisible(); }));
    buehne.klicke(imFenster(u"bestaetigen"_s));
    EXPECT_TRUE(store.history().isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(ConfigStore::directory() + u"/history.json"_s)).array().size(), 0);
    EXPECT_TRUE(QDir(audio).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(TempHome::read(notizen), "[]");
    EXPECT_FALSE(buehne.teil(u"loeschFehler"_s)->isVisible());
}

TEST_F(EinstellungenViewTest, AHistoryFileThatCannotBeWrittenIsReported)
{
    HistoryItem eintrag;
    eintrag.cleaned = u"Hallo"_s;
    ASSERT_TRUE(store.setHistory({eintrag}));
    // A folder in the file's place: the write fails even for root.
    const QString datei = ConfigStore::directory() + u"/history.json"_s;
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkpath(datei + u"/drin"_s));

    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"daten"_s);
    buehne.klicke(buehne.teil(u"verlaufLoeschen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"bestaetigen"_s) && imFenster(u"bestaetigen"_s)->isVisible(); }));
    buehne.klicke(imFenster(u"bestaetigen"_s));
    buehne.ordnen();
    QQuickItem* fehler = buehne.teil(u"loeschFehler"_s);
    EXPECT_TRUE(fehler->isVisible());
    EXPECT_FALSE(fehler->property("text").toString().isEmpty());
    EXPECT_TRUE(store.history().isEmpty());
}

TEST_F(EinstellungenViewTest, EscapeClosesTheHotkeySheetAndTheDeletionQuestion)
{
    HistoryItem eintrag;
    eintrag.cleaned = u"Hallo"_s;
    ASSERT_TRUE(store.setHistory({eintrag}));
    const struct {
        QString seite;
        QString knopf;
        QString imBlatt;
    } faelle[] = {{u"allgemein"_s, u"kurzbefehleAendern"_s, u"fertig"_s},
                  {u"daten"_s, u"verlaufLoeschen"_s, u"abbrechen"_s}};
    ASSERT_NE(zeigeFenster(), nullptr);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.seite.toStdString());
        waehle(fall.seite);
        buehne.klicke(buehne.teil(fall.knopf));
        QPointer<QQuickItem> blatt;
        ASSERT_TRUE(wartet([&] {
            blatt = imFenster(fall.imBlatt);
            return blatt && blatt->isVisible();
        }));
        QTest::keyClick(&buehne.fenster(), Qt::Key_Escape);
        EXPECT_TRUE(wartet([&] { return !blatt || !blatt->isVisible(); }));
    }
    EXPECT_EQ(store.history().size(), 1);
}

TEST_F(EinstellungenViewTest, HidingTheWindowWhileAHotkeyIsRecordedEndsTheRecording)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"allgemein"_s);
    buehne.klicke(buehne.teil(u"kurzbefehleAendern"_s));
    QPointer<QQuickItem> recorder;
    ASSERT_TRUE(wartet([&] {
        recorder = imFenster(u"recorder_dictationShortcut"_s);
        return recorder && recorder->isVisible();
    }));
    buehne.ordnen();
    buehne.klicke(recorder);
    auto* aufnahme = recorder->findChild<Tastenaufnahme*>();
    ASSERT_TRUE(aufnahme->recording());
    ASSERT_TRUE(TastenPause::geteilt()->aktiv());

    // Closing the settings window only hides it.
    buehne.fenster().hide();
    EXPECT_FALSE(aufnahme->recording());
    EXPECT_FALSE(TastenPause::geteilt()->aktiv()) << "the global hotkeys are back";
    // A key in another window of the program reaches it.
    Tastenzaehler anderes;
    anderes.show();
    QTest::keyClick(&anderes, Qt::Key_A);
    EXPECT_EQ(anderes.tasten, 1);
}

TEST_F(EinstellungenViewTest, AFailedLoginItemIsShownInRedAndTheSettingKeepsTheNewValue)
{
    QList<bool> gerufen;
    app.setLoginItem = [&gerufen](bool an) {
        gerufen.append(an);
        return false;
    };
    ASSERT_TRUE(app.config().launchAtLogin);
    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"system"_s);
    EXPECT_FALSE(buehne.teil(u"anmeldeFehler"_s)->isVisible());
    buehne.klicke(buehne.teil(u"anmelden"_s));
    buehne.ordnen();
    EXPECT_EQ(gerufen, QList<bool>{false});
    EXPECT_FALSE(app.config().launchAtLogin);
    EXPECT_FALSE(configDatei().value(u"launchAtLogin"_s).toBool(true));
    EXPECT_TRUE(buehne.teil(u"anmeldeFehler"_s)->isVisible());
    EXPECT_EQ(buehne.teil(u"anmeldeFehler"_s)->property("text"), u"Autostart konnte nicht eingerichtet werden."_s);
}

TEST_F(EinstellungenViewTest, WithoutACalendarServiceSwitchingRemindersOnFallsBackWithTheRefusal)
{
    KalenderWache wache(kalenderTeile(nullptr));
    app.setKalender(&wache);
    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"mitschreiber"_s);
    QQuickItem* zeile = buehne.teil(u"kalenderzeile"_s);
    EXPECT_EQ(Buehne::finde(zeile, u"hinweis"_s)->property("text"),
              u"Beim Einschalten liest Velmora den Kalender des Desktops. Vorher wird nichts gelesen."_s);
    EXPECT_FALSE(buehne.teil(u"vorlaufwahl"_s)->isEnabled());
    EXPECT_EQ(buehne.teil(u"vorlaufwahl"_s)->property("displayText"), u"1 Min."_s);
    buehne.klicke(buehne.teil(u"erinnern"_s));
    ASSERT_TRUE(wartet([&] { return buehne.teil(u"erinnern"_s)->property("checked") == false; }));
    buehne.ordnen();
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::kalenderErinnern));
    EXPECT_FALSE(UserDefaults::geteilt()->schalter(DefaultsKey::kalenderErinnern));
    EXPECT_TRUE(Buehne::finde(zeile, u"hinweis"_s)
                    ->property("text")
                    .toString()
                    .startsWith(u"Ohne Zugriff auf den Kalender geht es nicht."_s));

    waehle(u"verbindungen"_s);
    EXPECT_EQ(Buehne::finde(buehne.teil(u"kalenderMarke"_s), u"standwort"_s)->property("text"), u"abgelehnt"_s);
}

TEST_F(EinstellungenViewTest, WithTheCalendarServiceSwitchingRemindersOnShowsTheGrantedState)
{
    // Evolution Data Server on a session bus of the test's own, with an empty "Personal" calendar.
    ASSERT_TRUE(EdsSitzung::frei());
    const EdsSitzung eds("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmora//Test//DE\r\nEND:VCALENDAR\r\n",
                         u"ich@example.org"_s);
    KalenderWache wache(kalenderTeile(std::make_shared<EdsKalenderquelle>()));
    app.setKalender(&wache);
    ASSERT_EQ(wache.stand(), KalenderWache::Stand::ungefragt);
    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"mitschreiber"_s);
    EXPECT_EQ(hinweis(u"kalenderzeile"_s), Einstellungsregeln::kalenderHinweis(false, false));

    buehne.klicke(buehne.teil(u"erinnern"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wache.stand() == KalenderWache::Stand::erlaubt; }, 60000));
    buehne.ordnen();
    EXPECT_EQ(buehne.teil(u"erinnern"_s)->property("checked"), true);
    EXPECT_TRUE(UserDefaults::geteilt()->schalter(DefaultsKey::kalenderErinnern));
    EXPECT_EQ(hinweis(u"kalenderzeile"_s), Einstellungsregeln::kalenderHinweis(true, false));
    EXPECT_TRUE(buehne.teil(u"vorlaufwahl"_s)->isEnabled());

    // The connections page shows the green check.
    waehle(u"verbindungen"_s);
    EXPECT_TRUE(Buehne::finde(buehne.teil(u"kalenderMarke"_s), u"haken"_s)->isVisible());
    app.setKalender(nullptr);
}

TEST_F(EinstellungenViewTest, ChangingTheMicrophoneStartsTheDesktopsSoundSettings)
{
    // A settings program first in PATH that notes how it was called.
    const Einstellungsprogramm einstellungen(heim.dataHome() + u"/bin"_s);
    ASSERT_TRUE(einstellungen.bereit());
    Paster paster(nullptr, nullptr, nullptr, nullptr, nullptr);
    app.openMicrophoneSettings = [&paster] { paster.openMicrophoneSettings(); };

    ASSERT_NE(zeigeFenster(), nullptr);
    buehne.klicke(buehne.teil(u"mikrofonAendern"_s));
    ASSERT_TRUE(wartet([&] { return einstellungen.aufgerufen(); }));
    EXPECT_EQ(einstellungen.argumente(), "sound");
}

// Every picker shows its whole choice, on every page: a picker grows past the width its page gives
// it when its longest entry needs more ("Automatisch einfügen").
TEST_F(EinstellungenViewTest, EveryPickerShowsItsWholeChoiceOnEveryPage)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    int wahlen = 0;
    for (const QString& name : alleSeiten) {
        SCOPED_TRACE(name.toStdString());
        waehle(name);
        ASSERT_NE(seite(), nullptr);
        for (QQuickItem* wahl : alleTeile(seite(), [](QQuickItem* item) { return item->inherits("QQuickComboBox"); })) {
            const QVariantList eintraege = wahl->property("eintraege").toList();
            for (int i = 0; i < eintraege.size(); ++i) {
                wahl->setProperty("currentIndex", i);
                buehne.ordnen();
                auto* text = qvariant_cast<QQuickItem*>(wahl->property("contentItem"));
                ASSERT_NE(text, nullptr);
                EXPECT_FALSE(text->property("truncated").toBool()) << text->property("text").toString().toStdString();
                ++wahlen;
            }
        }
    }
    EXPECT_GT(wahlen, 10);
}

// The recognition choice says what happens for the chosen language, in the words of a meeting note
// that records ("Erkennung über die Cloud", "Erkennung auf diesem Rechner"): on this computer only
// where an installed model serves the language (Debian installs an English one), else in the cloud,
// whatever the choice. "Automatisch erkennen" is the system's language, as the note-taker takes it.
TEST_F(EinstellungenViewTest, TheRecognitionRowsSayWhereSpeechInTheChosenLanguageIsRecognised)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    const QString cloud =
        u"Für Deutsch ist auf diesem Rechner kein Sprachmodell installiert: Erkennung über die Cloud."_s;
    const QString rechner = u"Für Englisch ist ein Sprachmodell installiert: Erkennung auf diesem Rechner."_s;
    const QString system = Mitschreiber::spracheAusUmgebung(QLocale());
    ASSERT_TRUE(system == u"de"_s || system == u"en"_s) << system.toStdString();
    const struct {
        QString sprache, erkennung, satz;
    } faelle[] = {
        {u"de"_s, u"lokal"_s, cloud},
        {u"de"_s, u"cloud"_s, cloud},
        {u"en"_s, u"lokal"_s, rechner},
        {u"auto"_s, u"lokal"_s, system == u"en"_s ? rechner : cloud},
        {u"en"_s, u"cloud"_s,
         u"Diktate: Erkennung über die Cloud. Meetings auf Englisch: Erkennung auf diesem Rechner."_s},
    };
    const QStringList eigene{
        u"Auf dem Rechner: sofort und kostenlos. Cloud: stärker bei Fachbegriffen."_s,
        u"Nur die Tonaufnahme deines Diktats geht zur Erkennung an den Server — nichts wird dort behalten."_s};
    for (const auto& fall : faelle) {
        SCOPED_TRACE((fall.sprache + u' ' + fall.erkennung).toStdString());
        AppConfig config = app.config();
        config.language = fall.sprache;
        config.erkennung = fall.erkennung;
        app.setConfig(config);
        for (int i = 0; i < 2; ++i) {
            waehle(i == 0 ? u"allgemein"_s : u"daten"_s);
            // The installed models are looked at off the main thread.
            EXPECT_TRUE(wartet([&] { return hinweis(u"erkennung"_s) == eigene[i] + u'\n' + fall.satz; }))
                << hinweis(u"erkennung"_s).toStdString();
        }
    }
}

// Without a tray the taskbar row names no tray: the program lives in its idle bar, whose right click
// opens its menu, and the command line ends it.
TEST_F(EinstellungenViewTest, TheTaskbarRowSaysWhereTheProgramLivesWithAndWithoutATray)
{
    ASSERT_NE(zeigeFenster(), nullptr);
    waehle(u"system"_s);
    app.setInfobereich(true);
    buehne.ordnen();
    EXPECT_TRUE(hinweis(u"taskleiste"_s).contains(u"Infobereich"_s)) << hinweis(u"taskleiste"_s).toStdString();
    app.setInfobereich(false);
    buehne.ordnen();
    const QString ohne = hinweis(u"taskleiste"_s);
    EXPECT_FALSE(ohne.contains(u"Infobereich"_s)) << ohne.toStdString();
    EXPECT_TRUE(ohne.contains(u"Rechtsklick"_s)) << ohne.toStdString();
    EXPECT_TRUE(ohne.contains(u"velmora --beenden"_s)) << ohne.toStdString();
}

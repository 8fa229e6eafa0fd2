#include "LaufendesVelmora.h"

#include "core/BerichtSchreiber.h"
#include "core/ConfigStore.h"
#include "core/UserDefaults.h"
#include "shell/Fehlerkarte.h"
#include "support/EdsSitzung.h"
#include "support/TempHome.h"
#include "support/Updatefeed.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDBusContext>
#include <QDBusError>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

#define KeyCode XKeyCode
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyCode

using namespace Qt::StringLiterals;

TEST(StartTest, TheProgramSitsInTheTrayShowsTheIdleBarAndQuitsThroughItsMenu)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_FALSE(velmora.trayEintrag().isEmpty()) << "no tray item registered";

    QList<LaufendesVelmora::Eintrag> menue = velmora.trayMenue();
    QStringList titel;
    for (const auto& e : menue)
        titel.append(e.titel);
    const QStringList erwartet{u"Velmora öffnen"_s,
                               u""_s,
                               u"Freihändiges Diktat starten"_s,
                               u"Freihändigen Agent starten"_s,
                               u""_s,
                               u"Datei transkribieren …"_s,
                               u""_s,
                               u"Nach Updates suchen …"_s,
                               u""_s,
                               u"Velmora beenden"_s};
    EXPECT_EQ(titel, erwartet);

    // The idle bar: a small window of the program's own, shown without any action.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    const QRect leiste = velmora.sichtbareFenster().first();
    EXPECT_LT(leiste.width(), 200);
    EXPECT_LT(leiste.height(), 100);

    const auto beenden =
        std::find_if(menue.begin(), menue.end(), [](const auto& e) { return e.titel == u"Velmora beenden"_s; });
    ASSERT_NE(beenden, menue.end());
    EXPECT_TRUE(beenden->aktiv);
    ASSERT_TRUE(velmora.klicke(beenden->id));
    EXPECT_TRUE(velmora.endetSauber());
}

namespace {

/// The pointer of this process as the user's: moves to `ort`, or presses and releases `knopf` there.
struct Zeiger {
    Display* anzeige = XOpenDisplay(nullptr);
    ~Zeiger() { XCloseDisplay(anzeige); }
    void bewege(QPoint ort)
    {
        XTestFakeMotionEvent(anzeige, -1, ort.x(), ort.y(), CurrentTime);
        XSync(anzeige, False);
    }
    void klicke(unsigned int knopf)
    {
        XTestFakeButtonEvent(anzeige, knopf, True, CurrentTime);
        XTestFakeButtonEvent(anzeige, knopf, False, CurrentTime);
        XSync(anzeige, False);
    }
};

/// Whether the idle bar shows, the program's only window lower than 100 points.
bool zeigtLeiste(const LaufendesVelmora& velmora)
{
    const QList<QRect> fenster = velmora.sichtbareFenster();
    return std::ranges::any_of(fenster, [](const QRect& r) { return r.height() < 100; });
}

/// Whether a plain start's windows show: the hub and the idle bar.
bool zeigtHubUndLeiste(const LaufendesVelmora& velmora)
{
    return velmora.zeigtHub() && zeigtLeiste(velmora);
}

} // namespace

TEST(StartTest, WithoutATrayItSaysWhereItIsItsBarOpensTheMenuAndTheCommandLineEndsIt)
{
    const TempHome home;
    LaufendesVelmora velmora(LaufendesVelmora::Optionen{.trayHost = false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    const QString ohneTray = u"Velmora läuft ohne Symbol im Infobereich"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return velmora.fehlerausgabe().contains(ohneTray); }, 60000))
        << velmora.fehlerausgabe().toStdString();
    EXPECT_TRUE(velmora.fehlerausgabe().contains(u"velmora --beenden"_s));

    // The idle bar opens the program's menu, which a tray would hold; the click picks no entry. The
    // first start's setup wizard stands beside it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeigtLeiste(velmora); }, 60000))
        << QDebug::toString(velmora.sichtbareFenster()).toStdString();
    const auto dieLeiste = [&] {
        const QList<QRect> fenster = velmora.sichtbareFenster();
        return *std::min_element(fenster.cbegin(), fenster.cend(),
                                 [](const QRect& a, const QRect& b) { return a.height() < b.height(); });
    };
    const QRect leiste = dieLeiste();
    Zeiger zeiger;
    ASSERT_NE(zeiger.anzeige, nullptr);
    zeiger.bewege(leiste.center());
    // Once the bar has unfolded under the pointer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dieLeiste().width() > leiste.width(); }, 60000));
    zeiger.klicke(3);
    const auto menueOffen = [&] {
        const QList<QRect> fenster = velmora.sichtbareFenster();
        return std::any_of(fenster.cbegin(), fenster.cend(),
                           [](const QRect& r) { return r.height() > 100 && r.size() != QSize(760, 620); });
    };
    ASSERT_TRUE(QTest::qWaitFor(menueOffen, 60000))
        << "no menu at the idle bar " << QDebug::toString(velmora.sichtbareFenster()).toStdString();
    QTest::qWait(300);
    EXPECT_TRUE(menueOffen());
    QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN), {u"tippe"_s, u"Escape"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menueOffen(); }, 60000));
    zeiger.bewege({0, 0});

    // A second start wakes this one, says so and ends.
    const LaufendesVelmora::Lauf zweiter = velmora.weitererStart({});
    EXPECT_EQ(zweiter.code, 0);
    EXPECT_EQ(zweiter.fehlerausgabe, u"Velmora läuft bereits.\n"_s);
    EXPECT_EQ(velmora.prozess().state(), QProcess::Running);

    // "--beenden" ends the running program cleanly; with none running it says so.
    const LaufendesVelmora::Lauf beenden = velmora.weitererStart({u"--beenden"_s});
    EXPECT_EQ(beenden.code, 0) << beenden.fehlerausgabe.toStdString();
    EXPECT_TRUE(velmora.endetSauber());
    EXPECT_EQ(velmora.fehlerausgabe().count(ohneTray), 1);
    const LaufendesVelmora::Lauf keiner = velmora.weitererStart({u"--beenden"_s});
    EXPECT_EQ(keiner.code, 1);
    EXPECT_EQ(keiner.fehlerausgabe, u"Velmora läuft nicht.\n"_s);
}

TEST(StartTest, WithATrayItSaysNothing)
{
    const TempHome home;
    LaufendesVelmora velmora;
    ASSERT_FALSE(velmora.trayEintrag().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    EXPECT_FALSE(velmora.fehlerausgabe().contains(u"Infobereich"_s)) << velmora.fehlerausgabe().toStdString();
}

// A later start with switches hands them to the running program, which acts on them as at its own
// launch: the polish test's report, and the error card with the given text as a new window.
TEST(StartTest, ASecondStartHandsItsSwitchesToTheRunningProgram)
{
    const TempHome home;
    LaufendesVelmora velmora({.einstellungen = {{u"onboardingDone"_s, true}, {u"polishLevel"_s, u"sofort"_s}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeigtHubUndLeiste(velmora); }, 60000))
        << QDebug::toString(velmora.sichtbareFenster()).toStdString();
    const qsizetype vorher = velmora.sichtbareFenster().size();
    const QString bericht = BerichtSchreiber::pfad(BerichtSchreiber::Bericht::politur);
    ASSERT_FALSE(QFile::exists(bericht));

    const LaufendesVelmora::Lauf zweiter =
        velmora.weitererStart({u"--politurtest"_s, u"--fehler"_s, u"Eine Meldung von außen"_s});
    EXPECT_EQ(zweiter.code, 0) << zweiter.fehlerausgabe.toStdString();
    EXPECT_FALSE(zweiter.fehlerausgabe.contains(u"läuft bereits"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(bericht); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return velmora.sichtbareFenster().size() > vorher; }, 60000))
        << "no error card " << QDebug::toString(velmora.sichtbareFenster()).toStdString();
    EXPECT_EQ(velmora.prozess().state(), QProcess::Running);
}

// Run as an AppImage whose installation names a feed, the tray's update entry is enabled and
// opens the update dialog; run otherwise, it is greyed.
TEST(StartTest, AsAnAppImageWithAFeedTheUpdateEntryOpensTheDialog)
{
    const TempHome home;
    WebPeer peer;
    const updatefeed::Schluesselpaar schluessel;
    const QByteArray bau(1000, 'b');
    // An older build: the quiet look after the launch has nothing to show.
    peer.antworteImmer(u"/feed.json"_s,
                       PeerAntwort::json(200, updatefeed::json({u"0.0.1"_s, peer.basis().toString() + u"/v.AppImage"_s,
                                                                bau.size(),
                                                                QCryptographicHash::hash(bau, QCryptographicHash::Sha256).toHex()},
                                                               schluessel.geheim)));
    const QString appimage = home.dataHome() + u"/Velmora-x86_64.AppImage"_s;
    TempHome::write(appimage, "alt");
    const QString ini = home.dataHome() + u"/installation.ini"_s;
    TempHome::write(ini, "[aktualisierung]\nfeed=" + peer.basis().toString().toUtf8() + "/feed.json\nschluessel="
                             + schluessel.oeffentlich.toBase64() + "\n");
    const auto eintrag = [](LaufendesVelmora& v) {
        for (const LaufendesVelmora::Eintrag& e : v.trayMenue()) {
            if (e.titel == u"Nach Updates suchen …"_s)
                return std::optional<bool>(e.aktiv);
        }
        return std::optional<bool>();
    };

    LaufendesVelmora alsAppImage({.umgebung = {{u"APPIMAGE"_s, appimage}, {u"VELMORA_INSTALLATION"_s, ini}},
                                  .einstellungen = {{u"onboardingDone"_s, true}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return eintrag(alsAppImage).has_value(); }, 60000));
    EXPECT_EQ(eintrag(alsAppImage), std::optional<bool>(true));
    ASSERT_TRUE(peer.warteAufAnfragen(1)) << "no look after the launch";
    const auto dialog = [&] {
        const QList<QRect> fenster = alsAppImage.sichtbareFenster();
        return std::ranges::any_of(fenster, [](const QRect& r) { return r.size() == QSize(440, 190); });
    };
    QTest::qWait(500);
    EXPECT_FALSE(dialog()) << "being up to date is no news at launch";
    ASSERT_TRUE(alsAppImage.klicke(u"Nach Updates suchen …"_s));
    EXPECT_TRUE(QTest::qWaitFor(dialog, 60000)) << QDebug::toString(alsAppImage.sichtbareFenster()).toStdString();
    // The dialog shows the search at once; the feed is asked a second time.
    EXPECT_TRUE(peer.warteAufAnfragen(2));
    ASSERT_TRUE(alsAppImage.klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(alsAppImage.endetSauber());

    LaufendesVelmora alsPaket({.umgebung = {{u"VELMORA_INSTALLATION"_s, ini}}, .einstellungen = {{u"onboardingDone"_s, true}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return eintrag(alsPaket).has_value(); }, 60000));
    EXPECT_EQ(eintrag(alsPaket), std::optional<bool>(false));
}

// Started with the note switches and a message, the program opens both note windows and shows the
// error card; a message switch without its text shows nothing.
TEST(StartTest, TheNoteSwitchesOpenBothWindowsAndTheMessageShowsTheCard)
{
    const TempHome home;
    const auto hat = [](const QList<QRect>& fenster, QSize groesse) {
        return std::ranges::any_of(fenster, [&](const QRect& r) { return r.size() == groesse; });
    };
    LaufendesVelmora ohneText({.argumente = {u"--fehler"_s}, .einstellungen = {{u"onboardingDone"_s, true}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return zeigtHubUndLeiste(ohneText); }, 60000))
        << QDebug::toString(ohneText.sichtbareFenster()).toStdString();
    const qsizetype ohneKarte = ohneText.sichtbareFenster().size();
    ASSERT_TRUE(ohneText.klicke(u"Velmora beenden"_s));
    ASSERT_TRUE(ohneText.endetSauber());

    LaufendesVelmora velmora({.argumente = {u"--notiz"_s, u"--zettel"_s, u"--fehler"_s, u"Etwas ist passiert"_s},
                              .einstellungen = {{u"onboardingDone"_s, true}}});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<QRect> fenster = velmora.sichtbareFenster();
            return hat(fenster, QSize(620, 560)) && hat(fenster, QSize(420, 380));
        },
        60000))
        << QDebug::toString(velmora.sichtbareFenster()).toStdString();
    // Both note windows and the card besides what a plain start shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return velmora.sichtbareFenster().size() >= ohneKarte + 3; }, 60000))
        << QDebug::toString(velmora.sichtbareFenster()).toStdString() << " against " << ohneKarte;
    ASSERT_TRUE(velmora.klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora.endetSauber());
}

// Launched with the calendar allowed and a meeting going on in Evolution, whose service starts on
// the program's bus only when the program first asks: the switches' reports and a meeting note
// started by a switch find the calendar as it is, however long the service takes to come up.
TEST(StartTest, TheSwitchesAtLaunchFindTheCalendarConnected)
{
    const QString jetzt = QDateTime::currentDateTimeUtc().addSecs(-600).toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    const QString ende = QDateTime::currentDateTimeUtc().addSecs(3000).toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    const QByteArray kalender = (u"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmora//Test//DE\r\n"
                                 "BEGIN:VEVENT\r\nUID:planung\r\nDTSTAMP:"_s
                                 + jetzt + u"\r\nDTSTART:"_s + jetzt + u"\r\nDTEND:"_s + ende
                                 + u"\r\nSUMMARY:Planung\r\nATTENDEE;CN=Jana:mailto:jana@example.org\r\n"
                                   "ATTENDEE;CN=Ole:mailto:ole@example.org\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_s)
                                    .toUtf8();
    EdsSitzung eds(kalender, u"ich@example.org"_s);
    {
        UserDefaults defaults(UserDefaults::standardPath());
        defaults.setzen(DefaultsKey::kalenderZugriff, true);
        defaults.setzen(DefaultsKey::kalenderErinnern, true);
    }
    const QString kalenderBericht = BerichtSchreiber::pfad(BerichtSchreiber::Bericht::kalender);
    const QString titelBericht = BerichtSchreiber::pfad(BerichtSchreiber::Bericht::titel);

    LaufendesVelmora velmora({.argumente = {u"--kalenderbericht"_s, u"--titel"_s, u"--notiz"_s},
                              .einstellungen = {{u"onboardingDone"_s, true}},
                              .trayHost = false,
                              .bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kalenderBericht) && QFile::exists(titelBericht); }, 60000));
    const QString bericht = QString::fromUtf8(TempHome::read(kalenderBericht));
    EXPECT_TRUE(bericht.startsWith(u"Kalender-Freigabe: erlaubt\n"_s)) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(u"Planung  (Karte)"_s)) << bericht.toStdString();
    const QString titel = QString::fromUtf8(TempHome::read(titelBericht));
    EXPECT_TRUE(titel.endsWith(u"→ erkannter Meeting-Titel: Planung"_s)) << titel.toStdString();

    // The meeting note the switch started is named after the meeting once the program quits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !velmora.sichtbareFenster().isEmpty(); }, 60000));
    velmora.prozess().terminate();
    ASSERT_TRUE(velmora.prozess().waitForFinished(20000));
    const QJsonArray notizen =
        QJsonDocument::fromJson(TempHome::read(ConfigStore::directory() + u"/notizen.json"_s)).array();
    ASSERT_EQ(notizen.size(), 1);
    EXPECT_EQ(notizen[0].toObject().value(u"titel"_s).toString(), u"Planung"_s);
}
namespace {

/// A running program as a later start finds it while it starts: it holds the name, but the first
/// calls find nothing to take them yet.
class NochNichtBereit : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.velmora.Velmora")

public:
    int abgewiesen = 0;
    QList<QStringList> erhalten;

public Q_SLOTS:
    Q_SCRIPTABLE void RunSwitches(const QStringList& argumente)
    {
        if (abgewiesen < 2) {
            ++abgewiesen;
            sendErrorReply(QDBusError::UnknownObject, u"No such object path '/'"_s);
            return;
        }
        erhalten.append(argumente);
    }
};

} // namespace

// A later start asks again while the name has an owner that could not take its call yet, instead
// of saying that nobody answered. The error card's message goes over the bus cut to what the card
// shows, not as the hundred kilobytes given.
TEST(StartTest, ALaterStartAsksAgainWhileTheNameHasAnOwner)
{
    const TempHome home;
    LaufendesVelmora sitzung({.starten = false});
    NochNichtBereit laufend;
    ASSERT_TRUE(sitzung.bus().registerObject(u"/"_s, &laufend, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(sitzung.bus().registerService(u"io.velmora.Velmora"_s));

    const QString meldung = u"Etwas ist schiefgegangen. "_s.repeated(4000);
    const LaufendesVelmora::Lauf lauf = sitzung.weitererStart({u"--kalenderbericht"_s, u"--fehler"_s, meldung});
    EXPECT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.fehlerausgabe.isEmpty()) << lauf.fehlerausgabe.toStdString();
    EXPECT_EQ(laufend.abgewiesen, 2);
    ASSERT_EQ(laufend.erhalten.size(), 1);
    const QStringList erhalten = laufend.erhalten.first().mid(1);
    ASSERT_EQ(erhalten.size(), 3);
    EXPECT_EQ(erhalten.mid(0, 2), (QStringList{u"--kalenderbericht"_s, u"--fehler"_s}));
    EXPECT_LE(erhalten.at(2).size(), Fehlerkarte::hoechsteLaenge);
    EXPECT_TRUE(erhalten.at(2) == Fehlerkarte::gekuerzt(meldung)) << erhalten.at(2).left(500).toStdString();
}

// Many starts at once, right beside a first one that is still starting: exactly one program keeps
// running, and every other start hands its switches over and ends well.
TEST(StartTest, ManyStartsAtOnceLeaveOneProgramAndEachHandsItsSwitchesOver)
{
    const TempHome home;
    LaufendesVelmora erster({.einstellungen = {{u"onboardingDone"_s, true}, {u"launchAtLogin"_s, false}}});
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 24; ++i) {
        auto start = std::make_unique<QProcess>();
        start->setProcessEnvironment(erster.prozess().processEnvironment());
        start->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        start->start(QStringLiteral(VELMORA_PROGRAMM), {u"--kalenderbericht"_s});
        starts.push_back(std::move(start));
    }
    const auto laufende = [&] {
        qsizetype n = erster.prozess().state() == QProcess::NotRunning ? 0 : 1;
        for (const auto& start : starts)
            n += start->state() == QProcess::NotRunning ? 0 : 1;
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return laufende() == 1; }, 90000)) << laufende() << " still run";
    for (const auto& start : starts) {
        if (start->state() != QProcess::NotRunning)
            continue;
        const QString fehler = QString::fromUtf8(start->readAllStandardError());
        EXPECT_EQ(start->exitStatus(), QProcess::NormalExit) << fehler.toStdString();
        EXPECT_EQ(start->exitCode(), 0) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains(u"nicht geantwortet"_s)) << fehler.toStdString();
    }
    if (erster.prozess().state() == QProcess::NotRunning) {
        EXPECT_EQ(erster.prozess().exitCode(), 0) << erster.fehlerausgabe().toStdString();
    }
    for (const auto& start : starts) {
        if (start->state() != QProcess::NotRunning) {
            start->terminate();
            start->waitForFinished(10000);
        }
    }
}

#include "StartTest.moc"

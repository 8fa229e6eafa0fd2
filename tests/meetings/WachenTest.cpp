// The two meeting watchers on a clock the test moves, with the desktop's signs faked (the
// microphone, the windows, the processes, the calendar) and the cards recorded; the note-taker and
// the user defaults are the real ones in a temporary home.
#include "meetings/KalenderWache.h"
#include "meetings/MeetingWache.h"
#include "meetings/Mitschreiber.h"

#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "core/Wecker.h"
#include "platform/Fensterliste.h"
#include "platform/Mikrofonbelegung.h"
#include "platform/Prozesse.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"
#include "support/Warte.h"
#include "support/Zuspielgeraet.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

class FakeMikrofon : public Mikrofonbelegung
{
public:
    bool belegt() override
    {
        ++fragen;
        return wert;
    }
    /// With `meldend` set it tells of its changes, as the sound server's layer does.
    bool beobachten(QObject*, std::function<void()> geaendert) override
    {
        if (!meldend)
            return false;
        melde = std::move(geaendert);
        return true;
    }
    bool wert = false;
    bool meldend = false;
    int fragen = 0;
    std::function<void()> melde;
};

class FakeFenster : public Fensterliste
{
public:
    bool lesbar() override { return true; }
    QList<Fenster> fenster() override { return liste; }
    void aktiviere(const QString& klasse)
    {
        ASSERT_TRUE(wurdeAktiv);
        wurdeAktiv(Fenster{.id = 7, .titel = {}, .instanz = klasse, .klasse = klasse, .pid = 0});
    }
    QList<Fenster> liste;
};

class FakeProzesse : public Prozesse
{
public:
    QList<Prozess> laufende() override
    {
        ++gelesen;
        return liste;
    }
    int gelesen = 0;
    void laeuft(const QString& name) { liste.append(Prozess{.pid = ++naechste, .name = name, .programm = name}); }
    void endet(const QString& name)
    {
        liste.removeIf([&name](const Prozess& p) { return p.name == name; });
    }
    QList<Prozess> liste;
    qint64 naechste = 100;
};

class KartenProtokoll : public Angebotskarte
{
public:
    void zeige(const Angebot& angebot, std::function<void()> starten) override
    {
        gezeigt.append(angebot);
        m_starten = std::move(starten);
        offen = true;
    }
    void schliesse() override { offen = false; }
    /// The card's start button.
    void starten()
    {
        schliesse();
        if (m_starten)
            m_starten();
    }
    QList<Angebot> gezeigt;
    bool offen = false;

private:
    std::function<void()> m_starten;
};

class FakeQuelle : public Kalenderquelle
{
public:
    QCoro::Task<bool> verbinden() override
    {
        ++verbindungen;
        m_erreichbar = antwortet;
        co_return antwortet;
    }
    bool erreichbar() const override { return m_erreichbar; }
    void auffrischen(const QDateTime& von, const QDateTime& bis) override { gelesen.append({von, bis}); }
    QList<Kalendereintrag> eintraege(const QDateTime& von, const QDateTime& bis) const override
    {
        // An event without a start is listed too, as a calendar might: the watcher must pass it over.
        QList<Kalendereintrag> treffer;
        std::copy_if(liste.begin(), liste.end(), std::back_inserter(treffer),
                     [&](const Kalendereintrag& e) { return !e.start || ueberlappt(e, von, bis); });
        return treffer;
    }

    bool antwortet = true;
    int verbindungen = 0;
    QList<std::pair<QDateTime, QDateTime>> gelesen;
    QList<Kalendereintrag> liste;

private:
    bool m_erreichbar = false;
};

/// A calendar whose connection answers when the test lets it (`antwort`), and whose readings come
/// in when the test says so (`gelesen`).
class ZoegerndeQuelle : public Kalenderquelle
{
public:
    QCoro::Task<bool> verbinden() override
    {
        co_await antwort;
        m_erreichbar = antwortet;
        co_return antwortet;
    }
    bool erreichbar() const override { return m_erreichbar; }
    void auffrischen(const QDateTime&, const QDateTime&) override { ++lesungen; }
    QList<Kalendereintrag> eintraege(const QDateTime& von, const QDateTime& bis) const override
    {
        QList<Kalendereintrag> treffer;
        std::copy_if(liste.begin(), liste.end(), std::back_inserter(treffer),
                     [&](const Kalendereintrag& e) { return ueberlappt(e, von, bis); });
        return treffer;
    }
    void gelesen() { Q_EMIT geaendert(); }

    Wecker antwort;
    bool antwortet = true;
    int lesungen = 0;
    QList<Kalendereintrag> liste;

private:
    bool m_erreichbar = false;
};

/// Sets `fertig` once the watcher's wait for its calendar has ended.
QCoro::Task<void> wartenAuf(KalenderWache& wache, bool& fertig)
{
    co_await wache.wennBereit();
    fertig = true;
}

/// Turns the event loop until `bedingung` holds, at most 60 s (a safety net only).
bool dreht(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return bedingung();
}

Teilnehmer person(const QString& name, Teilnehmer::Status status = Teilnehmer::Status::zugesagt, bool selbst = false)
{
    return Teilnehmer{.name = name, .adresse = name.toLower() + u"@example.org"_s, .status = status, .selbst = selbst};
}

/// The test's home, the user defaults and a real note-taker over a microphone the test feeds.
class WachenTest : public ::testing::Test
{
protected:
    WachenTest()
    {
        schreiber.config = [] {
            AppConfig c;
            c.language = u"de"_s;
            return c;
        };
    }

    /// Records a meeting into a new note.
    void nimmAuf()
    {
        schreiber.start(store.neu(u"mitschrift"_s));
        ASSERT_TRUE(schreiber.laeuft());
    }

    TempHome home;
    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    UserDefaults defaults{home.configHome() + u"/velmora.conf"_s};
    NotizStore store;
    Zuspielung mikro;
    Mitschreiber schreiber{Mitschreiber::Teile{
        .mikrofon = mikro.fabrik(), .erkenner = {}, .notizen = &store, .defaults = &defaults, .zeit = zeit, .gebiet = {}}};
    std::shared_ptr<KartenProtokoll> karten = std::make_shared<KartenProtokoll>();
};

class MeetingWacheTest : public WachenTest
{
protected:
    MeetingWacheTest()
    {
        wache.meetingStarten = [this] { ++gestartet; };
        wache.eigenesDiktatLaeuft = [this] { return diktat; };
        wache.start();
    }

    /// Moves the clock on by `n` checks.
    void pruefungen(int n) { zeit->vorspulen(double(n * MeetingWache::pruefSekunden)); }

    std::shared_ptr<FakeMikrofon> mikrofon = std::make_shared<FakeMikrofon>();
    std::shared_ptr<FakeFenster> fenster = std::make_shared<FakeFenster>();
    std::shared_ptr<FakeProzesse> prozesse = std::make_shared<FakeProzesse>();
    MeetingWache wache{MeetingWache::Teile{.mikrofon = mikrofon,
                                           .fenster = fenster,
                                           .prozesse = prozesse,
                                           .karte = karten,
                                           .defaults = &defaults,
                                           .zeit = zeit,
                                           .schreiber = &schreiber,
                                           .kalender = nullptr}};
    int gestartet = 0;
    bool diktat = false;
};

QStringList unterzeilen(const QList<Angebot>& karten)
{
    QStringList zeilen;
    for (const Angebot& a : karten)
        zeilen.append(a.kopf + u" / "_s + a.appName);
    return zeilen;
}

} // namespace

TEST_F(MeetingWacheTest, AMicrophoneTakenAtTwoChecksInARowOffersOnceNamingTheRunningApplication)
{
    mikrofon->wert = true;
    pruefungen(1);
    EXPECT_TRUE(karten->gezeigt.isEmpty());
    pruefungen(1);
    ASSERT_EQ(unterzeilen(karten->gezeigt), QStringList{u"Meeting erkannt / Gespräch"_s});
    EXPECT_EQ(karten->gezeigt.first().symbol, u"video.fill"_s);
    EXPECT_EQ(karten->gezeigt.first().punkt, QColor(74, 222, 128));

    // An hour of the same use brings no second card.
    pruefungen(1200);
    EXPECT_EQ(karten->gezeigt.size(), 1);

    // A new use after a free check offers again, but only once the pause is over, per name.
    mikrofon->wert = false;
    pruefungen(1);
    mikrofon->wert = true;
    pruefungen(2);
    EXPECT_EQ(karten->gezeigt.size(), 2) << "the pause of \"mikro:Gespräch\" was over";
    prozesse->laeuft(u"zoom"_s);
    mikrofon->wert = false;
    pruefungen(1);
    mikrofon->wert = true;
    pruefungen(2);
    ASSERT_EQ(karten->gezeigt.size(), 3);
    EXPECT_EQ(karten->gezeigt.last().appName, u"Zoom"_s);
    mikrofon->wert = false;
    pruefungen(1);
    mikrofon->wert = true;
    pruefungen(2);
    EXPECT_EQ(karten->gezeigt.size(), 3) << "\"mikro:Zoom\" still pauses";

    karten->starten();
    EXPECT_EQ(gestartet, 1);
    EXPECT_FALSE(karten->offen);
}

TEST_F(MeetingWacheTest, NoOffersWhileSwitchedOffRecordingOrDictatingAndTheCountGoesOnAfterwards)
{
    mikrofon->wert = true;
    pruefungen(1);
    defaults.setzen(DefaultsKey::mitschreiberAutoerkennen, false);
    pruefungen(5);
    fenster->aktiviere(u"zoom"_s);
    EXPECT_TRUE(karten->gezeigt.isEmpty());
    // Back on: the next positive check is the second in a row.
    defaults.entfernen(DefaultsKey::mitschreiberAutoerkennen);
    pruefungen(1);
    EXPECT_EQ(karten->gezeigt.size(), 1);

    // The own dictation stops the microphone path, not the activation path.
    mikrofon->wert = false;
    pruefungen(1);
    mikrofon->wert = true;
    diktat = true;
    pruefungen(3);
    EXPECT_EQ(karten->gezeigt.size(), 1);
    fenster->aktiviere(u"zoom"_s);
    EXPECT_EQ(karten->gezeigt.size(), 2);

    // While the note-taker records, neither path offers.
    diktat = false;
    nimmAuf();
    fenster->aktiviere(u"teams-for-linux"_s);
    pruefungen(3);
    EXPECT_EQ(karten->gezeigt.size(), 2);
    schreiber.stopp();
}

TEST_F(MeetingWacheTest, AVideoCallApplicationBecomingActiveOffersOncePerPause)
{
    fenster->aktiviere(u"zoom"_s);
    ASSERT_EQ(unterzeilen(karten->gezeigt), QStringList{u"Meeting erkannt / Zoom"_s});
    fenster->aktiviere(u"zoom"_s);
    fenster->aktiviere(u"Slack"_s);
    fenster->aktiviere(u"firefox"_s);
    EXPECT_EQ(karten->gezeigt.size(), 1);
    // The two Teams keep their own pauses on this path.
    fenster->aktiviere(u"teams"_s);
    fenster->aktiviere(u"teams-for-linux"_s);
    EXPECT_EQ(karten->gezeigt.size(), 3);
    zeit->vorspulen(double(MeetingWache::pauseSekunden));
    fenster->aktiviere(u"zoom"_s);
    EXPECT_EQ(karten->gezeigt.size(), 4);

    // On the microphone path they share one: "mikro:Teams".
    prozesse->laeuft(u"teams"_s);
    mikrofon->wert = true;
    pruefungen(2);
    ASSERT_EQ(karten->gezeigt.size(), 5);
    EXPECT_EQ(karten->gezeigt.last().appName, u"Teams"_s);
    prozesse->endet(u"teams"_s);
    prozesse->laeuft(u"teams-for-linux"_s);
    mikrofon->wert = false;
    pruefungen(1);
    mikrofon->wert = true;
    pruefungen(2);
    EXPECT_EQ(karten->gezeigt.size(), 5);
}

TEST_F(MeetingWacheTest, AMeetingApplicationThatQuitsStopsTheRecording)
{
    struct Fall {
        const char* name;
        QString prozess;
        std::optional<bool> autostopp;
        bool stoppt;
    };
    const QList<Fall> faelle{
        {"Slack quits", u"slack"_s, std::nullopt, true},
        {"Zoom quits", u"zoom"_s, true, true},
        {"switched off", u"zoom"_s, false, false},
        {"not a meeting application", u"gimp"_s, std::nullopt, false},
    };
    for (const Fall& fall : faelle) {
        if (fall.autostopp)
            defaults.setzen(DefaultsKey::mitschreiberAutostopp, *fall.autostopp);
        else
            defaults.entfernen(DefaultsKey::mitschreiberAutostopp);
        prozesse->laeuft(fall.prozess);
        pruefungen(1);
        nimmAuf();
        prozesse->endet(fall.prozess);
        pruefungen(1);
        EXPECT_EQ(schreiber.laeuft(), !fall.stoppt) << fall.name;
        schreiber.stopp();
    }
}

TEST_F(MeetingWacheTest, AtRestNothingIsAskedOrReadUntilTheMicrophoneChangesOrARecordingRuns)
{
    const auto meldendes = std::make_shared<FakeMikrofon>();
    meldendes->meldend = true;
    const auto eigene = std::make_shared<FakeProzesse>();
    eigene->laeuft(u"zoom"_s);
    MeetingWache ruhig{MeetingWache::Teile{.mikrofon = meldendes,
                                           .fenster = {},
                                           .prozesse = eigene,
                                           .karte = karten,
                                           .defaults = &defaults,
                                           .zeit = zeit,
                                           .schreiber = &schreiber,
                                           .kalender = nullptr}};
    ruhig.start();
    ASSERT_TRUE(meldendes->melde);
    // One look at the start, then an hour of nothing.
    pruefungen(1200);
    EXPECT_EQ(meldendes->fragen, 1);
    EXPECT_EQ(eigene->gelesen, 0);

    // Another program takes the microphone: a check at once, the card at the next, naming the
    // application read then; the checks go on while the microphone stays taken.
    meldendes->wert = true;
    meldendes->melde();
    EXPECT_EQ(meldendes->fragen, 2);
    EXPECT_TRUE(karten->gezeigt.isEmpty());
    pruefungen(1);
    ASSERT_EQ(unterzeilen(karten->gezeigt), QStringList{u"Meeting erkannt / Zoom"_s});
    EXPECT_EQ(eigene->gelesen, 1);
    // A burst of changes while the checks run asks nothing more by itself.
    meldendes->melde();
    meldendes->melde();
    EXPECT_EQ(meldendes->fragen, 3);
    pruefungen(2);
    EXPECT_EQ(meldendes->fragen, 5);
    // Free again: the check that sees it is the last.
    meldendes->wert = false;
    pruefungen(1);
    pruefungen(100);
    EXPECT_EQ(meldendes->fragen, 6);

    // Switched off and on while another program records: the switch is a change too.
    defaults.setzen(DefaultsKey::mitschreiberAutoerkennen, false);
    meldendes->wert = true;
    meldendes->melde();
    EXPECT_EQ(meldendes->fragen, 6);
    defaults.entfernen(DefaultsKey::mitschreiberAutoerkennen);
    EXPECT_EQ(meldendes->fragen, 7);
    meldendes->wert = false;
    pruefungen(101);

    // While a recording runs the applications are read at every check; once it ends, no more.
    nimmAuf();
    const int zuBeginn = eigene->gelesen;
    EXPECT_EQ(zuBeginn, 2) << "what runs at the start of the recording";
    pruefungen(3);
    EXPECT_EQ(eigene->gelesen, zuBeginn + 3);
    eigene->endet(u"zoom"_s);
    pruefungen(1);
    EXPECT_FALSE(schreiber.laeuft()) << "Zoom quit";
    const int gefragt = meldendes->fragen;
    pruefungen(100);
    EXPECT_EQ(eigene->gelesen, zuBeginn + 4);
    EXPECT_EQ(meldendes->fragen, gefragt);
}

TEST(MeetingTitelTest, WindowTitlesLoseWhatTheApplicationsAddToThem)
{
    const QList<std::pair<QString, QString>> faelle{
        {u"Zoom Meeting - Sprint Review"_s, u"Sprint Review"_s},
        {u"* Huddle mit Team - Slack"_s, u"Huddle mit Team"_s},
        {u"(2) Planung | Microsoft Teams"_s, u"Planung"_s},
        {u"(12345) Planung"_s, u"(12345) Planung"_s},
        {u"Weekly - 3 neue Elemente - Slack"_s, u"Weekly"_s},
        {u"Huddle - Slack - Google Chrome"_s, u"Huddle - Slack"_s},
        {u"  !• Anruf mit Jana\t"_s, u"Anruf mit Jana"_s},
        // The place of ")" in characters: two emoji are two, whatever they take in UTF-16.
        {u"(😀) Planung"_s, u"Planung"_s},
        {u"(😀😀) Planung"_s, u"Planung"_s},
        {u"(👍🏽👍🏽😀) Planung"_s, u"Planung"_s},
        {u"(😀😀😀😀) Planung"_s, u"(😀😀😀😀) Planung"_s},
    };
    for (const auto& [roh, sauber] : faelle)
        EXPECT_EQ(MeetingWache::saubereTitel(roh), sauber) << roh.toStdString();
}

TEST_F(MeetingWacheTest, TheMeetingTitleComesFromAMeetingWindowAndTheReportListsEveryWindow)
{
    const auto fensterVon = [](const QString& klasse, const QString& titel) {
        return Fenster{.id = 1, .titel = titel, .instanz = klasse.toLower(), .klasse = klasse, .pid = 9};
    };
    fenster->liste = {fensterVon(u"firefox"_s, u"Zoom Meeting - im Browser"_s), fensterVon(u"zoom"_s, u"Call"_s),
                      fensterVon(u"Slack"_s, u"Recall notes - Slack"_s),
                      fensterVon(u"zoom"_s, u"Zoom Meeting - Sprint Review"_s)};
    EXPECT_EQ(wache.meetingTitel(), u"Recall notes"_s);
    fenster->liste.removeAt(2);
    EXPECT_EQ(wache.meetingTitel(), u"Sprint Review"_s);
    const QString bericht = wache.titelBericht();
    EXPECT_EQ(bericht, u"Fensterliste lesbar: true\n"
                       "firefox [firefox]: Zoom Meeting - im Browser\n"
                       "zoom [us.zoom.xos]: Call | Zoom Meeting - Sprint Review\n"
                       "→ erkannter Meeting-Titel: Sprint Review"_s);
    fenster->liste.clear();
    EXPECT_EQ(wache.meetingTitel(), std::nullopt);
}

namespace {

class KalenderWacheTest : public WachenTest
{
protected:
    KalenderWacheTest()
    {
        defaults.setzen(DefaultsKey::kalenderErinnern, true);
        wache.meetingStarten = [this] { ++gestartet; };
    }

    QDateTime jetzt() const { return basis.addMSecs(zeit->jetzt().count()); }
    /// A meeting (two attendees) that begins `sekunden` from now and lasts half an hour.
    Kalendereintrag besprechung(const QString& titel, double sekunden, const QString& id = {}) const
    {
        Kalendereintrag e;
        e.id = id.isEmpty() ? titel : id;
        e.titel = titel;
        e.start = jetzt().addMSecs(qint64(sekunden * 1000));
        e.ende = e.start->addSecs(1800);
        e.teilnehmer = {person(u"Jana"_s), person(u"Ole"_s)};
        return e;
    }
    /// The user asks for the calendar, which answers.
    void freigeben()
    {
        ASSERT_TRUE(warte(wache.frageZugriff()).wert.value_or(false));
        ASSERT_EQ(wache.stand(), KalenderWache::Stand::erlaubt);
    }
    void pruefungen(int n) { zeit->vorspulen(double(n * KalenderWache::pruefSekunden)); }

    const QDateTime basis{QDate(2026, 12, 15), QTime(13, 30), QTimeZone("Europe/Berlin")};
    std::shared_ptr<FakeQuelle> quelle = std::make_shared<FakeQuelle>();
    KalenderWache wache{KalenderWache::Teile{.quelle = quelle,
                                             .karte = karten,
                                             .defaults = &defaults,
                                             .zeit = zeit,
                                             .schreiber = &schreiber,
                                             .jetzt = [this] { return jetzt(); },
                                             .zone = QTimeZone("Europe/Berlin")}};
    int gestartet = 0;
};

} // namespace

TEST_F(KalenderWacheTest, AMeetingIsOfferedOnceWithinItsLeadTime)
{
    freigeben();
    wache.start();
    quelle->liste = {besprechung(u"Quartalsgespräch"_s, 80), besprechung(u"Retro"_s, 81)};
    // At the first check (20 s on) the first starts in exactly 60 s, the second in 61 s.
    pruefungen(1);
    ASSERT_EQ(unterzeilen(karten->gezeigt), QStringList{u"Gleich: Quartalsgespräch / in einer Minute"_s});
    EXPECT_EQ(karten->gezeigt.first().symbol, u"calendar"_s);
    EXPECT_EQ(karten->gezeigt.first().punkt, QColor(250, 204, 21));
    karten->schliesse();
    pruefungen(1);
    ASSERT_EQ(karten->gezeigt.size(), 2);
    EXPECT_EQ(karten->gezeigt.last().appName, u"in 41 Sekunden"_s);
    pruefungen(3);
    EXPECT_EQ(karten->gezeigt.size(), 2);
    karten->starten();
    EXPECT_EQ(gestartet, 1);
    // Every check reads the calendar anew from the start of today for two days.
    ASSERT_FALSE(quelle->gelesen.isEmpty());
    EXPECT_EQ(quelle->gelesen.last(), std::make_pair(QDateTime(QDate(2026, 12, 15), QTime(0, 0), QTimeZone("Europe/Berlin")),
                                                     QDateTime(QDate(2026, 12, 17), QTime(0, 0), QTimeZone("Europe/Berlin"))));
}

TEST_F(KalenderWacheTest, TheLeadTimeSetting)
{
    freigeben();
    struct Fall {
        std::optional<int> vorlauf;
        double start;
        bool angeboten;
    };
    const QList<Fall> faelle{
        {std::nullopt, 60, true}, {0, 60, true},   {0, 61, false},   {900, 590, true},
        {900, 700, false},        {-5, 10, false}, {120, 119, true}, {std::nullopt, 0, false},
    };
    int n = 0;
    for (const Fall& fall : faelle) {
        if (fall.vorlauf)
            defaults.setzen(DefaultsKey::kalenderVorlauf, *fall.vorlauf);
        else
            defaults.entfernen(DefaultsKey::kalenderVorlauf);
        const qsizetype vorher = karten->gezeigt.size();
        quelle->liste = {besprechung(u"Termin"_s, fall.start, QString::number(++n))};
        wache.pruefe();
        EXPECT_EQ(karten->gezeigt.size() > vorher, fall.angeboten) << fall.vorlauf.value_or(-1) << " " << fall.start;
    }
}

TEST_F(KalenderWacheTest, NothingIsOfferedWhileRecordingOrWithoutAStartAndUntitledMeetingsAreMeetings)
{
    freigeben();
    quelle->liste = {besprechung(u""_s, 100, u"ohne-titel"_s)};
    Kalendereintrag ohneStart = besprechung(u"Ohne Start"_s, 10);
    ohneStart.start.reset();
    quelle->liste.append(ohneStart);
    nimmAuf();
    zeit->vorspulen(50.0);
    wache.pruefe();
    EXPECT_TRUE(karten->gezeigt.isEmpty());
    schreiber.stopp();
    wache.pruefe();
    EXPECT_EQ(unterzeilen(karten->gezeigt), QStringList{u"Gleich: Meeting / in 50 Sekunden"_s});

    // Switched off, or without the calendar, nothing is offered.
    defaults.setzen(DefaultsKey::kalenderErinnern, false);
    quelle->liste = {besprechung(u"Neu"_s, 30)};
    wache.pruefe();
    EXPECT_EQ(karten->gezeigt.size(), 1);
}

TEST(GleichTextTest, TheTimeUntilTheStartInWords)
{
    const QList<std::pair<double, QString>> faelle{
        {8, u"in 8 Sekunden"_s},   {45, u"in 45 Sekunden"_s},   {60, u"in einer Minute"_s},
        {300, u"in 5 Minuten"_s},  {90, u"in 2 Minuten"_s},     {0.4, u"in 1 Sekunden"_s},
        {59.4, u"in 59 Sekunden"_s}, {59.5, u"in einer Minute"_s}, {89, u"in einer Minute"_s},
        {150, u"in 3 Minuten"_s},
    };
    for (const auto& [sekunden, text] : faelle)
        EXPECT_EQ(KalenderWache::gleichText(sekunden), text) << sekunden;
}

TEST(BesprechungTest, WhatCountsAsAMeeting)
{
    const auto eintrag = [](const std::function<void(Kalendereintrag&)>& anpassen) {
        Kalendereintrag e;
        e.id = u"x"_s;
        e.start = QDateTime(QDate(2026, 12, 15), QTime(10, 0), QTimeZone::utc());
        anpassen(e);
        return e;
    };
    struct Fall {
        const char* name;
        Kalendereintrag e;
        bool besprechung;
    };
    const QList<Fall> faelle{
        {"link, no attendees", eintrag([](auto& e) { e.ort = u"https://ZOOM.US/j/1"_s; }), true},
        {"two attendees", eintrag([](auto& e) { e.teilnehmer = {person(u"A"_s), person(u"B"_s)}; }), true},
        {"one attendee", eintrag([](auto& e) { e.teilnehmer = {person(u"A"_s)}; }), false},
        {"link in the address", eintrag([](auto& e) { e.url = u"https://meet.jit.si/jitsi-raum"_s; }), true},
        {"all-day", eintrag([](auto& e) { e.ort = u"zoom.us"_s; e.ganztaegig = true; }), false},
        {"cancelled", eintrag([](auto& e) { e.beschreibung = u"teams.live.com"_s; e.abgesagt = true; }), false},
        {"declined by the user",
         eintrag([](auto& e) {
             e.ort = u"zoom.us"_s;
             e.teilnehmer = {person(u"A"_s), person(u"Ich"_s, Teilnehmer::Status::abgelehnt, true)};
         }),
         false},
        {"only the first own entry counts",
         eintrag([](auto& e) {
             e.teilnehmer = {person(u"Ich"_s, Teilnehmer::Status::zugesagt, true),
                             person(u"Ich"_s, Teilnehmer::Status::abgelehnt, true)};
         }),
         true},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(KalenderWache::istBesprechung(fall.e), fall.besprechung) << fall.name;

    Kalendereintrag e = faelle.first().e;
    EXPECT_EQ(KalenderWache::kennung(e), u"x@1797328800"_s);
    e.id.clear();
    e.titel = u"Standup"_s;
    EXPECT_EQ(KalenderWache::kennung(e), u"Standup@1797328800"_s);
    e.titel.clear();
    e.start.reset();
    EXPECT_EQ(KalenderWache::kennung(e), u"?@0"_s);
}

TEST_F(KalenderWacheTest, TodaysMeetingsAndTheOneGoingOnNow)
{
    EXPECT_EQ(wache.stand(), KalenderWache::Stand::ungefragt);
    quelle->liste = {besprechung(u"Später"_s, 3600, u"a"_s), besprechung(u"Läuft"_s, -600, u"b"_s),
                     besprechung(u"Früh"_s, -3 * 3600, u"c"_s)};
    EXPECT_TRUE(wache.heute().isEmpty()) << "read without the user's asking";
    EXPECT_EQ(wache.laufenderTitel(), std::nullopt);
    freigeben();

    const QList<KalenderWache::Termin> heute = wache.heute();
    ASSERT_EQ(heute.size(), 3);
    EXPECT_EQ(heute[0].titel, u"Früh"_s);
    EXPECT_EQ(heute[1].titel, u"Läuft"_s);
    EXPECT_EQ(heute[2].titel, u"Später"_s);
    EXPECT_EQ(heute[1].id, KalenderWache::kennung(quelle->liste[1]));
    EXPECT_EQ(wache.laufenderTitel(), u"Läuft"_s);
    defaults.setzen(DefaultsKey::kalenderErinnern, false);
    EXPECT_EQ(wache.laufenderTitel(), std::nullopt);
}

TEST_F(KalenderWacheTest, ACalendarThatDoesNotAnswerIsRefusedAndTheReportSaysSo)
{
    const QString selbstpruefung = wache.selbstpruefung();
    EXPECT_FALSE(selbstpruefung.contains(u"✗"_s)) << selbstpruefung.toStdString();
    EXPECT_EQ(selbstpruefung.count(u"✓"_s), 11);
    EXPECT_EQ(wache.bericht(), u"Kalender-Freigabe: ungefragt\nSchalter: an\nVorlauf: 60 s\n\n"_s + selbstpruefung +
                                   u"\n\nOhne Freigabe kann nichts gelesen werden — das ist der erwartete Zustand,\n"
                                   "solange der Schalter nie umgelegt wurde."_s);

    quelle->antwortet = false;
    EXPECT_FALSE(warte(wache.frageZugriff()).wert.value_or(true));
    EXPECT_EQ(wache.stand(), KalenderWache::Stand::verweigert);
    EXPECT_TRUE(wache.bericht().startsWith(u"Kalender-Freigabe: verweigert\n"_s));

    // Once it answers, the report lists the next twelve hours.
    quelle->antwortet = true;
    EXPECT_TRUE(warte(wache.einschalten()).wert.value_or(false));
    quelle->liste = {besprechung(u"Quartalsgespräch"_s, 300), besprechung(u"Zahnarzt"_s, 900)};
    quelle->liste[1].teilnehmer.clear();
    EXPECT_TRUE(wache.bericht().endsWith(u"Termine in den nächsten 12 Stunden: 2\n"
                                         "  → 13:35  Quartalsgespräch  (Karte)\n"
                                         "    13:45  Zahnarzt  (kein Meeting)"_s))
        << wache.bericht().toStdString();
}

namespace {

/// A calendar watcher as the program has it right after its start: the calendar was allowed before,
/// and its connection and first reading answer when the test lets them.
class KalenderStartTest : public KalenderWacheTest
{
protected:
    KalenderStartTest() { defaults.setzen(DefaultsKey::kalenderZugriff, true); }

    std::shared_ptr<ZoegerndeQuelle> zoegernd = std::make_shared<ZoegerndeQuelle>();
    KalenderWache spaet{KalenderWache::Teile{.quelle = zoegernd,
                                             .karte = karten,
                                             .defaults = &defaults,
                                             .zeit = zeit,
                                             .schreiber = &schreiber,
                                             .jetzt = [this] { return jetzt(); },
                                             .zone = QTimeZone("Europe/Berlin")}};
};

} // namespace

TEST_F(KalenderStartTest, AWaitForTheCalendarEndsOnceItHasAnsweredAfterTheStart)
{
    zoegernd->liste = {besprechung(u"Planung"_s, -600)};
    bool fertig = false;
    wartenAuf(spaet, fertig);
    spaet.start();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fertig) << "the connection is still being made";
    EXPECT_TRUE(spaet.bericht().startsWith(u"Kalender-Freigabe: verweigert\n"_s)) << "what a report would read now";

    // Connected: the events are being read, and the report would still miss them.
    zoegernd->antwort.wecken();
    ASSERT_TRUE(dreht([&] { return zoegernd->lesungen == 1; }));
    EXPECT_FALSE(fertig);
    EXPECT_FALSE(spaet.bereit());

    zoegernd->gelesen();
    ASSERT_TRUE(dreht([&] { return fertig; }));
    EXPECT_TRUE(spaet.bereit());
    EXPECT_TRUE(spaet.bericht().startsWith(u"Kalender-Freigabe: erlaubt\n"_s));
    EXPECT_EQ(spaet.laufenderTitel(), u"Planung"_s);
    // Later waits end at once.
    bool nochmal = false;
    wartenAuf(spaet, nochmal);
    EXPECT_TRUE(nochmal);
}

TEST_F(KalenderStartTest, ACalendarThatIsNotAskedForOrDoesNotAnswerEndsTheWaitToo)
{
    const struct {
        const char* fall;
        bool gefragt;
        bool antwortet;
    } faelle[] = {{"never asked for", false, true}, {"refusing", true, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        defaults.setzen(DefaultsKey::kalenderZugriff, f.gefragt);
        auto quelle = std::make_shared<ZoegerndeQuelle>();
        quelle->antwortet = f.antwortet;
        KalenderWache wache{KalenderWache::Teile{.quelle = quelle,
                                                 .karte = karten,
                                                 .defaults = &defaults,
                                                 .zeit = zeit,
                                                 .schreiber = &schreiber,
                                                 .jetzt = {},
                                                 .zone = {}}};
        bool fertig = false;
        wartenAuf(wache, fertig);
        wache.start();
        quelle->antwort.wecken();
        EXPECT_TRUE(dreht([&] { return fertig; }));
        EXPECT_EQ(quelle->lesungen, 0);
    }
}

TEST_F(KalenderStartTest, ACalendarThatNeverAnswersEndsTheWaitAfterItsTime)
{
    bool fertig = false;
    wartenAuf(spaet, fertig);
    spaet.start();
    zeit->vorspulen(KalenderWache::bereitFrist - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(fertig);
    zeit->vorspulen(std::chrono::milliseconds(1));
    EXPECT_TRUE(dreht([&] { return fertig; }));
    EXPECT_FALSE(spaet.bereit());
}

TEST_F(KalenderStartTest, AMeetingNoteStartedBeforeTheCalendarAnsweredIsNamedAfterTheCalendarsMeeting)
{
    defaults.setzen(DefaultsKey::kalenderErinnern, true);
    zoegernd->liste = {besprechung(u"Planung"_s, -600)};
    spaet.start();
    MeetingWache meetings{MeetingWache::Teile{.mikrofon = nullptr,
                                              .fenster = nullptr,
                                              .prozesse = nullptr,
                                              .karte = karten,
                                              .defaults = &defaults,
                                              .zeit = zeit,
                                              .schreiber = &schreiber,
                                              .kalender = &spaet}};
    schreiber.meetingTitel = [&meetings] { return MeetingWache::meetingTitelAbwarten(&meetings); };

    // Recorded and stopped while the calendar still connects: the note waits for its title.
    const Notiz notiz = store.neu(u"mitschrift"_s);
    schreiber.start(notiz);
    ASSERT_TRUE(schreiber.laeuft());
    ASSERT_TRUE(dreht([&] { return schreiber.weg() == u"über die Cloud"_s; }));
    schreiber.stopp();
    EXPECT_EQ(store.finde(notiz.id)->titel, QString());

    zoegernd->antwort.wecken();
    ASSERT_TRUE(dreht([&] { return zoegernd->lesungen == 1; }));
    zoegernd->gelesen();
    ASSERT_TRUE(dreht([&] { return !store.finde(notiz.id)->titel.isEmpty(); }));
    EXPECT_EQ(store.finde(notiz.id)->titel, u"Planung"_s);
}

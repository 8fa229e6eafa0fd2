// The meeting note-taker through its real parts: the recorder over an input the test feeds, the
// notes store in a temporary home, the instant clean-up, the user defaults, the service client
// against the loopback peer, the pocketsphinx engine and a clock the test moves. German has no
// on-device model here, so German meetings run as cloud pieces; English ones stay on the device.
#include "meetings/Mitschreiber.h"

#include "core/Einmalsignal.h"
#include "core/Files.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "meetings/Zusammenfassung.h"
#include "recognition/SofortPolitur.h"
#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"
#include "support/TestZeitgeber.h"
#include "support/Testaufnahme.h"
#include "support/Umgebung.h"
#include "support/Zuspielgeraet.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTimeZone>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

const QString transcribePfad = u"/api/transcribe"_s;
constexpr float laut = 0.5f;

/// A meeting title known at once.
QCoro::Task<std::optional<QString>> titel(std::optional<QString> erkannt)
{
    co_return erkannt;
}

QStringList tempDateien(const QString& muster)
{
    return QDir(files::temporaryDirectory()).entryList({muster}, QDir::Files, QDir::Name);
}

} // namespace

class MitschreiberTest : public DienstTest
{
protected:
    MitschreiberTest()
    {
        anmelden();
        config.language = u"de"_s;
        baue();
    }
    ~MitschreiberTest() override
    {
        schreiber.reset();
        QCoreApplication::processEvents();
    }

    void baue(QLocale gebiet = QLocale(QLocale::German, QLocale::Germany))
    {
        schreiber.reset();
        schreiber = std::make_unique<Mitschreiber>(Mitschreiber::Teile{
            .mikrofon = z.fabrik(),
            .erkenner = {},
            .notizen = &store,
            .defaults = &defaults,
            .zeit = zeit,
            .gebiet = gebiet,
        });
        schreiber->config = [this] { return config; };
        schreiber->woerterbuch = [this] { return woerterbuch; };
    }

    bool warteBis(const std::function<bool()>& bedingung) { return warteAuf(bedingung, std::chrono::seconds(60)); }
    static bool warteAuf(const std::function<bool()>& bedingung, std::chrono::milliseconds grenze)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung()) {
            if (uhr.elapsed() > grenze.count())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    /// A new meeting note in the store, with an earlier transcript when given.
    Notiz neueNotiz(const QString& mitschrift = {}, const QString& titel = {})
    {
        Notiz notiz = store.neu(u"mitschrift"_s);
        notiz.mitschrift = mitschrift;
        notiz.titel = titel;
        store.aktualisieren(notiz);
        return notiz;
    }
    Notiz gespeichert(const QUuid& id) const
    {
        for (const Notiz& n : store.notizen()) {
            if (n.id == id)
                return n;
        }
        ADD_FAILURE() << "note not in the store";
        return {};
    }

    /// Starts recording `notiz` and waits until the run records cloud pieces.
    void starteCloud(const Notiz& notiz)
    {
        schreiber->start(notiz);
        ASSERT_TRUE(schreiber->laeuft());
        ASSERT_TRUE(warteBis([this] { return schreiber->weg() == u"über die Cloud"_s; }));
    }
    /// Speaks `sekunden` of sound, then a pause that ends the piece.
    void sprich(double sekunden = 5.5)
    {
        ASSERT_TRUE(z.spiele(sekunden, laut));
        ASSERT_TRUE(z.spiele(0.5, 0.0f));
    }
    /// The transcript as the note-taker writes `roh` into a note without an earlier one.
    QString sauber(const QString& roh) const { return SofortPolitur::anwenden(roh, woerterbuch, {}, false); }

    /// Requests of pieces and whole recordings held by the peer.
    int gehalten() const { return int(m_peer.zurueckgehaltene().size()); }

    AppConfig config;
    QList<DictEntry> woerterbuch;
    Zuspielung z;
    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    UserDefaults defaults{m_home.configHome() + u"/velmora.conf"_s};
    NotizStore store;
    std::unique_ptr<Mitschreiber> schreiber;
};

TEST_F(MitschreiberTest, PiecesAreRecognisedAsTheyComeAndWrittenInTheirOrder)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const Notiz notiz = neueNotiz();
    starteCloud(notiz);
    EXPECT_EQ(schreiber->notizID(), notiz.id);
    // Each piece reaches the peer before the next is spoken, so the held requests stand in the
    // order the pieces were spoken (played faster than real time, their uploads would race).
    for (int i = 0; i < 3; ++i) {
        sprich();
        ASSERT_TRUE(m_peer.warteAufGehaltene(i + 1));
    }
    EXPECT_EQ(schreiber->offeneStuecke(), 3);

    // They finish in the order 2, 0, 1; the transcript keeps the order they were spoken in.
    m_peer.freigeben(2, PeerAntwort::text(u"drei"_s));
    ASSERT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 2; }));
    // While the meeting is recorded, the clean-up runs beside it: the note follows a moment later.
    EXPECT_TRUE(warteBis([&] { return gespeichert(notiz.id).mitschrift == sauber(u"drei"_s); }))
        << gespeichert(notiz.id).mitschrift.toStdString();
    m_peer.freigeben(0, PeerAntwort::text(u"eins"_s));
    m_peer.freigeben(0, PeerAntwort::text(u"zwei"_s));
    ASSERT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 0; }));
    EXPECT_EQ(schreiber->zusammengesetzt(), u"eins zwei drei"_s);
    EXPECT_TRUE(warteBis([&] { return gespeichert(notiz.id).mitschrift == sauber(u"eins zwei drei"_s); }))
        << gespeichert(notiz.id).mitschrift.toStdString();
    schreiber->stopp();
    EXPECT_TRUE(warteBis([] { return tempDateien(u"velmora-teil-*"_s).isEmpty(); }));
}

TEST_F(MitschreiberTest, BlankAndInventedPiecesLeaveNoEntryButTheNoteIsRewritten)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz(u"Vorher"_s);
    starteCloud(notiz);
    for (const QString& antwort : {u"   "_s, u"Untertitel im Auftrag des ZDF"_s, u"请订阅我的频道"_s}) {
        m_peer.antworte(transcribePfad, PeerAntwort::text(antwort));
        QSignalSpy geschrieben(&store, &NotizStore::notizenChanged);
        sprich();
        ASSERT_TRUE(warteBis([&] { return !geschrieben.isEmpty() && schreiber->offeneStuecke() == 0; }))
            << antwort.toStdString();
        EXPECT_EQ(schreiber->zusammengesetzt(), QString());
        EXPECT_EQ(gespeichert(notiz.id).mitschrift, u"Vorher\n\n"_s);
    }
    EXPECT_EQ(schreiber->fehler(), QString());
    schreiber->stopp();
}

TEST_F(MitschreiberTest, AnEarlierTranscriptComesFirstAndADiscardRestoresItByteForByte)
{
    const QString frueher = u"Erste Runde:\r\n  Punkt ä — „zitiert“\t \n"_s;
    const Notiz notiz = neueNotiz(frueher, u"Eigener Titel"_s);
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"und jetzt weiter"_s));
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(
        warteBis([this] { return !schreiber->zusammengesetzt().isEmpty() && schreiber->offeneStuecke() == 0; }));
    EXPECT_TRUE(warteBis([&] {
        return gespeichert(notiz.id).mitschrift == frueher + u"\n\n"_s + sauber(u"und jetzt weiter"_s);
    })) << gespeichert(notiz.id).mitschrift.toStdString();
    EXPECT_EQ(gespeichert(notiz.id).titel, u"Eigener Titel"_s);

    schreiber->verwerfen();
    EXPECT_FALSE(schreiber->laeuft());
    EXPECT_EQ(schreiber->notizID(), std::nullopt);
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, frueher);
    EXPECT_EQ(schreiber->zusammengesetzt(), QString());
    // The discarded recording is gone, and nothing is sent for re-recognition.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty());
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 1);
}

TEST_F(MitschreiberTest, ASecondStartWhileRecordingChangesNothing)
{
    const Notiz erste = neueNotiz();
    starteCloud(erste);
    zeit->vorspulen(3);
    schreiber->start(neueNotiz());
    EXPECT_EQ(schreiber->notizID(), erste.id);
    EXPECT_EQ(schreiber->sekunden(), 3);
    EXPECT_EQ(z.installiert, 1);
    schreiber->stopp();
}

TEST_F(MitschreiberTest, AMicrophoneThatFailsTwiceStartsNoRun)
{
    z.startFehler = 2;
    const Notiz notiz = neueNotiz();
    schreiber->start(notiz);
    EXPECT_FALSE(schreiber->laeuft());
    EXPECT_EQ(schreiber->fehler(), u"Aufnahme ließ sich nicht starten — ist das Mikrofon erlaubt?"_s);
    EXPECT_EQ(schreiber->notizID(), std::nullopt);
    EXPECT_EQ(schreiber->sekunden(), 0);
    zeit->vorspulen(5);
    EXPECT_EQ(schreiber->sekunden(), 0);

    // One failure is retried at once.
    z.startFehler = 1;
    schreiber->start(notiz);
    EXPECT_TRUE(schreiber->laeuft());
    EXPECT_EQ(schreiber->fehler(), QString());
    schreiber->stopp();
}

TEST_F(MitschreiberTest, TheLongestRecordingFollowsTheSetting)
{
    struct Fall {
        std::optional<int> stunden;
        int stopp;
    };
    for (const Fall& fall : {Fall{std::nullopt, 7200}, Fall{0, 3600}, Fall{-3, 3600}, Fall{5, 18000}}) {
        if (fall.stunden)
            defaults.setzen(DefaultsKey::mitschreiberMaxStunden, *fall.stunden);
        else
            defaults.entfernen(DefaultsKey::mitschreiberMaxStunden);
        schreiber->start(neueNotiz());
        zeit->vorspulen(double(fall.stopp - 1));
        EXPECT_TRUE(schreiber->laeuft()) << fall.stopp;
        EXPECT_EQ(schreiber->sekunden(), fall.stopp - 1);
        EXPECT_EQ(schreiber->fehler(), QString());
        zeit->vorspulen(1.0);
        EXPECT_FALSE(schreiber->laeuft()) << fall.stopp;
        EXPECT_EQ(schreiber->sekunden(), fall.stopp);
        EXPECT_EQ(schreiber->fehler(), u"Maximale Aufnahmedauer erreicht — der Mitschreiber hat gestoppt."_s);
    }
}

TEST_F(MitschreiberTest, ANoteWithoutTitleIsNamedAfterTheMeetingOrItsDate)
{
    const Umgebung zone("TZ", "Europe/Berlin");
    struct Fall {
        QString titel;
        std::optional<QString> erkannt;
        QString erwartet;
    };
    const QList<Fall> faelle{
        {u""_s, std::nullopt, u"Meeting am 15. Dezember, 14:30"_s},
        {u"Ohne Titel"_s, u""_s, u"Meeting am 15. Dezember, 14:30"_s},
        {u"Ohne Titel"_s, u"Quartalsgespräch"_s, u"Quartalsgespräch"_s},
        {u"ohne titel"_s, u"Quartalsgespräch"_s, u"ohne titel"_s},
        {u"Planung"_s, std::nullopt, u"Planung"_s},
    };
    for (const Fall& fall : faelle) {
        schreiber->meetingTitel = [&fall] { return titel(fall.erkannt); };
        Notiz notiz = neueNotiz({}, fall.titel);
        notiz.datum = QDateTime(QDate(2026, 12, 15), QTime(13, 30), Qt::UTC);
        store.aktualisieren(notiz);
        schreiber->start(notiz);
        schreiber->stopp();
        EXPECT_EQ(gespeichert(notiz.id).titel, fall.erwartet) << fall.titel.toStdString();
    }
}

TEST_F(MitschreiberTest, TheLanguageComesFromTheSettingsOrTheSystem)
{
    EXPECT_EQ(Mitschreiber::spracheAusUmgebung(QLocale(QLocale::French, QLocale::France)), u"fr"_s);
    EXPECT_EQ(Mitschreiber::spracheAusUmgebung(QLocale(QLocale::Icelandic, QLocale::Iceland)), u"de"_s);
    EXPECT_EQ(Mitschreiber::spracheAusUmgebung(QLocale::c()), u"de"_s);

    // A piece of a meeting in "auto" on an Icelandic system is sent as German.
    config.language = u"auto"_s;
    baue(QLocale(QLocale::Icelandic, QLocale::Iceland));
    EXPECT_EQ(schreiber->sprache(), u"de"_s);
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"Hallo"_s));
    starteCloud(neueNotiz());
    sprich();
    ASSERT_TRUE(m_peer.warteAufAnfragen(1));
    EXPECT_TRUE(m_peer.anfragen(transcribePfad).first().inhalt.contains("name=\"language\"\r\n\r\nde\r\n"));
    schreiber->stopp();
}

TEST_F(MitschreiberTest, ANoteDeletedDuringTheRunIsNeitherWrittenNorCreatedAgain)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz();
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"verloren"_s));
    starteCloud(notiz);
    store.loeschen(notiz);
    sprich();
    ASSERT_TRUE(warteBis([this] { return schreiber->zusammengesetzt() == u"verloren"_s; }));
    schreiber->stopp();
    QCoreApplication::processEvents();
    EXPECT_TRUE(store.notizen().isEmpty());
    EXPECT_TRUE(schreiber->laeuft() == false);
}

TEST_F(MitschreiberTest, APieceOfAnEarlierRunNeverReachesTheNextRun)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const Notiz erste = neueNotiz();
    starteCloud(erste);
    sprich();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    schreiber->stopp();

    const Notiz zweite = neueNotiz();
    starteCloud(zweite);
    EXPECT_EQ(schreiber->offeneStuecke(), 0);
    QSignalSpy zaehler(schreiber.get(), &Mitschreiber::offeneStueckeChanged);
    m_peer.freigeben(0, PeerAntwort::text(u"aus der ersten"_s));
    ASSERT_TRUE(warteBis([this] { return gespeichert(store.notizen().last().id).mitschrift.contains(u"ersten"_s); }));
    EXPECT_TRUE(zaehler.isEmpty());
    EXPECT_EQ(schreiber->zusammengesetzt(), QString());
    EXPECT_EQ(gespeichert(zweite.id).mitschrift, QString());
    // The late piece went into its own run's note.
    EXPECT_EQ(gespeichert(erste.id).mitschrift, sauber(u"aus der ersten"_s));
    schreiber->stopp();
}

TEST_F(MitschreiberTest, TheStopWritesTheTranscriptAlsoWithLiveWritingOffAndNoPieceOutstanding)
{
    defaults.setzen(DefaultsKey::mitschreiberLive, false);
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz();
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"alles gesagt"_s));
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(
        warteBis([this] { return !schreiber->zusammengesetzt().isEmpty() && schreiber->offeneStuecke() == 0; }));
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, QString());
    schreiber->stopp();
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, sauber(u"alles gesagt"_s));
}

TEST_F(MitschreiberTest, TheWholeRecordingIsReRecognisedAndReplacesTheTranscript)
{
    const Notiz notiz = neueNotiz();
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"wir haben den Webhook"_s));
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(
        warteBis([this] { return schreiber->offeneStuecke() == 0 && !schreiber->zusammengesetzt().isEmpty(); }));
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    schreiber->stopp();
    EXPECT_TRUE(schreiber->bessertNach());
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m_peer.freigeben(0, PeerAntwort::text(u"Wir haben den Webhook auf Quendra umgestellt"_s));
    ASSERT_TRUE(warteBis([this] { return !schreiber->bessertNach(); }));
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, sauber(u"Wir haben den Webhook auf Quendra umgestellt"_s));
    EXPECT_TRUE(warteBis([] { return tempDateien(u"drovanta-*"_s).isEmpty(); }));
}

TEST_F(MitschreiberTest, ARecordingTheReRecognitionDoesNotTakeIsDeleted)
{
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        bool gesprochen;
    };
    const QList<Fall> faelle{
        {"no text", [] {}, false},
        {"switched off", [this] { defaults.setzen(DefaultsKey::mitschreiberNachbessern, false); }, true},
        {"signed out",
         [this] {
             defaults.entfernen(DefaultsKey::mitschreiberNachbessern);
             ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
         },
         true},
    };
    for (const Fall& fall : faelle) {
        m_peer.vergiss();
        m_peer.antworte(transcribePfad, PeerAntwort::text(u"etwas"_s));
        starteCloud(neueNotiz());
        if (fall.gesprochen) {
            sprich();
            ASSERT_TRUE(warteBis([this] {
                return schreiber->offeneStuecke() == 0 && !schreiber->zusammengesetzt().isEmpty();
            })) << fall.name;
        }
        fall.vorher();
        schreiber->stopp();
        EXPECT_FALSE(schreiber->bessertNach()) << fall.name;
        EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty()) << fall.name;
        EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), fall.gesprochen ? 1 : 0) << fall.name;
    }
}

TEST_F(MitschreiberTest, AnEarlierRunsReRecognitionChangesNothingAndKeepsTheFlagOfTheNewerOne)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const auto runde = [this](const QString& gesagt) {
        const Notiz notiz = neueNotiz();
        starteCloud(notiz);
        sprich();
        const int vorher = gehalten();
        EXPECT_TRUE(m_peer.warteAufGehaltene(vorher + 1));
        m_peer.freigeben(vorher, PeerAntwort::text(gesagt));
        EXPECT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 0; }));
        schreiber->stopp();
        EXPECT_TRUE(m_peer.warteAufGehaltene(vorher + 1));
        return notiz;
    };
    const Notiz erste = runde(u"erste Runde"_s);
    const Notiz zweite = runde(u"zweite Runde"_s);
    ASSERT_EQ(gehalten(), 2);
    EXPECT_TRUE(schreiber->bessertNach());

    // The first run's re-recognition ends: the second one still runs, and nothing is replaced.
    m_peer.freigeben(0, PeerAntwort::text(u"ganz andere erste Runde"_s));
    ASSERT_TRUE(warteBis([] { return tempDateien(u"drovanta-*"_s).size() == 1; }));
    EXPECT_TRUE(schreiber->bessertNach());
    EXPECT_EQ(gespeichert(erste.id).mitschrift, sauber(u"erste Runde"_s));
    EXPECT_EQ(gespeichert(zweite.id).mitschrift, sauber(u"zweite Runde"_s));

    m_peer.freigeben(0, PeerAntwort::text(u"die bessere zweite Runde"_s));
    ASSERT_TRUE(warteBis([this] { return !schreiber->bessertNach(); }));
    EXPECT_EQ(gespeichert(zweite.id).mitschrift, sauber(u"die bessere zweite Runde"_s));
    EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty());
}

TEST_F(MitschreiberTest, QuittingWhileRecordingWritesTheTranscriptAndDeletesTheRecording)
{
    defaults.setzen(DefaultsKey::mitschreiberLive, false);
    const Notiz notiz = neueNotiz();
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"bis hierher"_s));
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(
        warteBis([this] { return schreiber->offeneStuecke() == 0 && !schreiber->zusammengesetzt().isEmpty(); }));
    ASSERT_TRUE(z.spiele(1.0, laut));
    schreiber->beenden();
    EXPECT_FALSE(schreiber->laeuft());
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, sauber(u"bis hierher"_s));
    schreiber.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tempDateien(u"drovanta-*"_s).isEmpty());
    EXPECT_TRUE(tempDateien(u"velmora-teil-*"_s).isEmpty());
}

// Quitting right after the stop, while the meeting's title is still being looked up: the
// transcript held is written, the note named after its date.
TEST_F(MitschreiberTest, QuittingWhileTheTitleIsStillAskedWritesTheTranscriptNamedAfterTheDate)
{
    const Umgebung zone("TZ", "Europe/Berlin");
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    Einmalsignal titelDa;
    schreiber->meetingTitel = [&titelDa]() -> QCoro::Task<std::optional<QString>> {
        co_await titelDa.warte();
        co_return u"Zu spät"_s;
    };
    Notiz notiz = neueNotiz();
    notiz.datum = QDateTime(QDate(2026, 12, 15), QTime(13, 30), Qt::UTC);
    store.aktualisieren(notiz);
    m_peer.antworte(transcribePfad, PeerAntwort::text(u"Wir planen das Budget"_s));
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 0 && !schreiber->zusammengesetzt().isEmpty(); }));
    schreiber->stopp();
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, QString()) << "the write waits for the title";

    schreiber->beenden();
    EXPECT_EQ(gespeichert(notiz.id).mitschrift, sauber(u"Wir planen das Budget"_s));
    EXPECT_EQ(gespeichert(notiz.id).titel, u"Meeting am 15. Dezember, 14:30"_s);
    // The answer that comes after quitting changes nothing.
    titelDa.ausloesen();
    QCoreApplication::processEvents();
    EXPECT_EQ(gespeichert(notiz.id).titel, u"Meeting am 15. Dezember, 14:30"_s);
}

// A piece recognised after the stop finds its note also when another view removed it as empty
// meanwhile; a note the user deleted stays deleted.
TEST_F(MitschreiberTest, ALateTranscriptFindsItsNoteAgainUnlessTheUserDeletedIt)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    for (const bool geloescht : {false, true}) {
        SCOPED_TRACE(geloescht ? "deleted by the user" : "removed as empty");
        const Notiz notiz = neueNotiz();
        const int vorher = gehalten();
        starteCloud(notiz);
        sprich();
        ASSERT_TRUE(m_peer.warteAufGehaltene(vorher + 1));
        schreiber->stopp();
        EXPECT_TRUE(schreiber->schreibtNoch(notiz.id));
        if (geloescht)
            store.loeschen(notiz);
        else
            store.leerEntfernen(notiz);
        m_peer.freigeben(vorher, PeerAntwort::text(u"spät erkannt"_s));
        ASSERT_TRUE(warteBis([this] { return schreiber->offeneStuecke() == 0; }));
        ASSERT_TRUE(warteBis([&] { return !schreiber->schreibtNoch(notiz.id); }));
        const bool da = std::any_of(store.notizen().begin(), store.notizen().end(),
                                    [&](const Notiz& n) { return n.id == notiz.id; });
        EXPECT_EQ(da, !geloescht);
        if (da) {
            EXPECT_EQ(gespeichert(notiz.id).mitschrift, sauber(u"spät erkannt"_s));
            EXPECT_EQ(gespeichert(notiz.id).datum, notiz.datum);
        }
    }
}

TEST_F(MitschreiberTest, AFailedPieceLeavesAGapAndSaysWhy)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    const Notiz notiz = neueNotiz();
    starteCloud(notiz);
    sprich();
    ASSERT_TRUE(warteBis([this] { return !schreiber->fehler().isEmpty(); }));
    // The service's own sentence, as a dictation's error card would say it, then the gap.
    EXPECT_TRUE(schreiber->fehler().startsWith(u"Serverfehler 500"_s)) << schreiber->fehler().toStdString();
    EXPECT_TRUE(
        schreiber->fehler().endsWith(u" — ein Stück ließ sich nicht erkennen, die Mitschrift hat eine Lücke."_s))
        << schreiber->fehler().toStdString();
    EXPECT_EQ(schreiber->fehlerNotiz(), notiz.id);
    EXPECT_TRUE(schreiber->laeuft());
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 3);
    schreiber->stopp();
}

TEST_F(MitschreiberTest, ASummaryKeepsWhatWasWrittenMeanwhile)
{
    Notiz notiz = neueNotiz(u"Wir haben entschieden."_s);
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    schreiber->zusammenfassen(notiz.id.toString(QUuid::WithoutBraces), notiz.mitschrift);
    EXPECT_TRUE(schreiber->fasstZusammen());
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    EXPECT_EQ(jsonVon(m_peer.zurueckgehaltene().first()),
              (QJsonObject{{u"system"_s, mitschreiber::zusammenfassungsPrompt.toString()},
                           {u"messages"_s, QJsonArray{QJsonObject{{u"role"_s, u"user"_s},
                                                                  {u"content"_s, u"Wir haben entschieden."_s}}}}}));
    notiz.gedanken = u"meine Gedanken"_s;
    store.aktualisieren(notiz);
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"**Worum es ging** — nichts."})"));
    ASSERT_TRUE(warteBis([this] { return !schreiber->fasstZusammen(); }));
    EXPECT_EQ(gespeichert(notiz.id).zusammenfassung, u"**Worum es ging** — nichts."_s);
    EXPECT_EQ(gespeichert(notiz.id).gedanken, u"meine Gedanken"_s);

    // A failure keeps the summary and says why; an empty transcript asks nothing.
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(500, R"({"error":"kaputt"})"));
    schreiber->zusammenfassen(notiz.id.toString(QUuid::WithoutBraces), notiz.mitschrift);
    ASSERT_TRUE(warteBis([this] { return !schreiber->fasstZusammen(); }));
    EXPECT_FALSE(schreiber->fehler().isEmpty());
    EXPECT_EQ(gespeichert(notiz.id).zusammenfassung, u"**Worum es ging** — nichts."_s);
    m_peer.vergiss();
    schreiber->zusammenfassen(notiz.id.toString(QUuid::WithoutBraces), QString());
    EXPECT_FALSE(schreiber->fasstZusammen());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(MitschreiberTest, AnEnglishMeetingIsRecognisedOnThisComputerAndWrittenAsItIsSpoken)
{
    // Only the device speaks: neither pieces nor the whole recording go to the web service.
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    config.language = u"en"_s;
    const Notiz notiz = neueNotiz();
    QStringList live;
    QObject::connect(&store, &NotizStore::notizenChanged, schreiber.get(), [&] {
        if (schreiber->laeuft())
            live.append(gespeichert(notiz.id).mitschrift);
    });
    schreiber->start(notiz);
    ASSERT_TRUE(schreiber->laeuft());
    EXPECT_EQ(schreiber->weg(), u"auf diesem Rechner"_s);

    // The recording and a second of silence come as the recorder's blocks; the engine's first texts
    // reach the note while the meeting is still being recorded, its whole text after the stop.
    ASSERT_TRUE(z.spiele(testaufnahme()));
    ASSERT_TRUE(z.spiele(1.0, 0.0f));
    ASSERT_TRUE(warteBis([&] { return !live.isEmpty() && !live.last().isEmpty(); }));
    EXPECT_TRUE(schreiber->laeuft());
    EXPECT_EQ(schreiber->weg(), u"auf diesem Rechner"_s);

    schreiber->stopp();
    const QString gesagt = sauber(u"go forward ten meters"_s);
    EXPECT_TRUE(warteBis([&] { return gespeichert(notiz.id).mitschrift == gesagt; }))
        << gespeichert(notiz.id).mitschrift.toStdString();
    EXPECT_EQ(schreiber->weg(), u"auf diesem Rechner"_s);
    EXPECT_TRUE(warteBis([] { return tempDateien(u"drovanta-*"_s).isEmpty(); }));
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

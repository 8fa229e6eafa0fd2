// The calendars through the real Evolution Data Server, each test on a session bus of its own
// (EdsSitzung) with kalender.ics as its "Personal" calendar and "ich@example.org" as the user's
// mail identity. The fixture's dates are fixed; the tests read the days 10 to 13 March 2025.

#include "core/UserDefaults.h"
#include "meetings/KalenderWache.h"
#include "platform/linux/EdsKalenderquelle.h"
#include "platform/linux/IcalUmwandlung.h"

#include "support/EdsSitzung.h"
#include "support/Warte.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// Guards the waits against a hang; the answers come in well under a second.
constexpr int frist = 60000;

const QString eigeneAdresse = u"ich@example.org"_s;

QDateTime utc(int tag, int stunde, int minute = 0)
{
    return QDateTime(QDate(2025, 3, tag), QTime(stunde, minute), QTimeZone::utc());
}

const QDateTime spanneVon = utc(10, 0);
const QDateTime spanneBis = utc(14, 0);

QString zone(const std::optional<QDateTime>& zeit)
{
    if (!zeit)
        return u"-"_s;
    return zeit->timeSpec() == Qt::LocalTime ? u"lokal"_s : QString::fromLatin1(zeit->timeZone().id());
}

} // namespace

void PrintTo(const Kalendereintrag& e, std::ostream* out)
{
    const auto zeit = [](const std::optional<QDateTime>& t) {
        return t ? (t->toString(Qt::ISODate) + u' ' + zone(t)).toStdString() : std::string("-");
    };
    *out << "{" << e.id.toStdString() << " \"" << e.titel.left(40).toStdString() << "\" " << zeit(e.start) << " – "
         << zeit(e.ende) << (e.ganztaegig ? " ganztägig" : "") << (e.abgesagt ? " abgesagt" : "") << " ort \""
         << e.ort.toStdString() << "\" url \"" << e.url.toStdString() << "\" beschreibung " << e.beschreibung.size()
         << " Zeichen, teilnehmer [";
    for (const Teilnehmer& t : e.teilnehmer)
        *out << t.name.toStdString() << " <" << t.adresse.toStdString() << "> " << int(t.status)
             << (t.selbst ? " selbst" : "") << "; ";
    *out << "]}";
}

class EdsKalenderquelleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!EdsSitzung::frei())
            GTEST_SKIP() << "Jeder Test braucht einen Prozess für sich (ctest startet ihn so).";
        // Floating times and all-day events are local time: a fixed zone fixes their order.
        m_alteZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
    }

    void TearDown() override
    {
        if (m_alteZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_alteZone);
    }

    /// The fixture, its placeholders filled with a title and a description longer than kept.
    static QByteArray kalender()
    {
        QFile datei(QStringLiteral(VELMORA_KALENDER));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll()
            .replace("@TITEL@", langerTitel().toUtf8())
            .replace("@BESCHREIBUNG@", QByteArray(IcalUmwandlung::hoechstensBeschreibung + 10, 'b'));
    }

    /// One letter and emoji, one UTF-16 unit over the limit: the cut falls inside a surrogate pair.
    static QString langerTitel() { return u"A"_s + u"😀"_s.repeated(IcalUmwandlung::hoechstensZeile / 2); }

    /// Two more calendars of one event each: "Arbeit", switched on, and "Archiv", switched off.
    static void weitereKalender(EdsSitzung& sitzung)
    {
        const auto einTermin = [](const QByteArray& uid, const QByteArray& start) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmora//Test//DE\r\nBEGIN:VEVENT\r\nUID:" + uid
                   + "\r\nDTSTAMP:20250301T000000Z\r\nDTSTART:" + start + "\r\nSUMMARY:" + uid
                   + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        };
        sitzung.kalenderAnlegen(u"arbeit"_s, u"Arbeit"_s, einTermin("arbeit", "20250313T170000Z"), true);
        sitzung.kalenderAnlegen(u"archiv"_s, u"Archiv"_s, einTermin("archiv", "20250311T090000Z"), false);
    }

    /// Connects and reads the fixture's days; `erreichbar`: whether the service is there to answer.
    void lesen(EdsKalenderquelle& quelle, bool erreichbar = true)
    {
        const auto verbunden = warte(quelle.verbinden());
        ASSERT_TRUE(verbunden.ok());
        ASSERT_EQ(*verbunden.wert, erreichbar);
        EXPECT_EQ(quelle.erreichbar(), erreichbar);
        QSignalSpy geaendert(&quelle, &Kalenderquelle::geaendert);
        quelle.auffrischen(spanneVon, spanneBis);
        ASSERT_TRUE(geaendert.wait(frist));
    }

private:
    QByteArray m_alteZone;
};

TEST_F(EdsKalenderquelleTest, liestJedesVorkommenMitAllenAngaben)
{
    EdsSitzung sitzung(kalender(), eigeneAdresse);
    // Calendars come in the order of their names ("Arbeit" before "Personal"); a switched-off one
    // is not read.
    weitereKalender(sitzung);
    EdsKalenderquelle quelle;
    ASSERT_NO_FATAL_FAILURE(lesen(quelle));

    const QTimeZone berlin("Europe/Berlin");
    const auto inBerlin = [&](int tag, int stunde, int minute) {
        return QDateTime(QDate(2025, 3, tag), QTime(stunde, minute), berlin);
    };
    // Daily at 9:30 in Berlin for a quarter of an hour, each day its own id.
    const auto standup = [&](int tag, int stunde, int minute, const QString& titel) {
        Kalendereintrag e;
        e.id = u"standup@2025-03-%1T08:30:00Z"_s.arg(tag);
        e.titel = titel;
        e.start = inBerlin(tag, stunde, minute);
        e.ende = e.start->addSecs(15 * 60);
        return e;
    };
    const auto eintrag = [](const QString& id, const QString& titel, const QDateTime& start,
                            const std::optional<QDateTime>& ende) {
        Kalendereintrag e;
        e.id = id;
        e.titel = titel;
        e.start = start;
        e.ende = ende;
        return e;
    };

    Kalendereintrag planung = eintrag(u"planung@2025-03-11T09:00:00Z"_s, u"Planung Q2"_s, utc(11, 9), utc(11, 10));
    planung.ort = u"Raum 4.12"_s;
    planung.beschreibung = u"Agenda:\nZahlen, Ziele"_s;
    planung.url = u"https://intra.example.org/planung"_s;
    planung.teilnehmer = {
        {u"Anna Berg"_s, u"anna@example.org"_s, Teilnehmer::Status::zugesagt, false},
        {u"Bernd Kurz"_s, u"Bernd@Example.org"_s, Teilnehmer::Status::vorlaeufig, false},
    };
    Kalendereintrag ganztag = eintrag(u"ganztag@2025-03-11"_s, u"Messe"_s, QDateTime(QDate(2025, 3, 11), QTime(0, 0)),
                                      QDateTime(QDate(2025, 3, 12), QTime(0, 0)));
    ganztag.ganztaegig = true;
    Kalendereintrag abgesagt = eintrag(u"abgesagt@2025-03-11T13:00:00Z"_s, u"Kundentermin"_s, utc(11, 13), utc(11, 14));
    abgesagt.abgesagt = true;
    Kalendereintrag abgelehnt =
        eintrag(u"abgelehnt@2025-03-11T15:00:00Z"_s, u"Budgetrunde"_s, utc(11, 15), utc(11, 16));
    abgelehnt.teilnehmer = {
        {{}, u"chef@example.org"_s, Teilnehmer::Status::zugesagt, false},
        {u"Ich"_s, u"Ich@Example.org"_s, Teilnehmer::Status::abgelehnt, true},
        {{}, u"carla@example.org"_s, Teilnehmer::Status::offen, false},
        {{}, u"dora@example.org"_s, Teilnehmer::Status::unbekannt, false},
    };
    Kalendereintrag konferenz =
        eintrag(u"konferenz@2025-03-12T08:00:00Z"_s, u"Abstimmung"_s, utc(12, 8), utc(12, 8, 30));
    konferenz.ort = u"https://meet.example.org/abc-defg-hij"_s;
    const QTimeZone mumbai(5 * 3600 + 30 * 60);
    Kalendereintrag lang =
        eintrag(u"lang@2025-03-13T12:00:00Z"_s, langerTitel().left(IcalUmwandlung::hoechstensZeile - 1), utc(13, 12),
                utc(13, 12, 15));
    lang.beschreibung = QString(IcalUmwandlung::hoechstensBeschreibung, u'b');

    const QList<Kalendereintrag> erwartet{
        eintrag(u"arbeit@2025-03-13T17:00:00Z"_s, u"arbeit"_s, utc(13, 17), std::nullopt),
        standup(10, 9, 30, u"Standup"_s),
        ganztag,
        standup(11, 9, 30, u"Standup"_s),
        planung,
        abgesagt,
        abgelehnt,
        konferenz,
        // Moved from 9:30 to 11:00, still known by the day's first time.
        standup(12, 11, 0, u"Standup (verlegt)"_s),
        eintrag(u"schwebend@2025-03-12T14:00:00Z"_s, u"Zahnarzt"_s, QDateTime(QDate(2025, 3, 12), QTime(15, 0)),
                QDateTime(QDate(2025, 3, 12), QTime(15, 30))),
        standup(13, 9, 30, u"Standup"_s),
        // In a zone the calendar defines itself, unknown to Qt: its offset.
        eintrag(u"mumbai@2025-03-13T09:30:00Z"_s, u"Übergabe Mumbai"_s,
                QDateTime(QDate(2025, 3, 13), QTime(15, 0), mumbai),
                QDateTime(QDate(2025, 3, 13), QTime(16, 0), mumbai)),
        eintrag(u"ohne-ende@2025-03-13T10:00:00Z"_s, u"Steuer"_s, utc(13, 10), std::nullopt),
        lang,
    };
    const QList<Kalendereintrag> gelesen = quelle.eintraege(spanneVon, spanneBis);
    EXPECT_EQ(gelesen, erwartet);

    // QDateTime compares moments; each time must also keep the zone it was written in.
    QStringList zonenGelesen;
    QStringList zonenErwartet;
    for (const Kalendereintrag& e : gelesen)
        zonenGelesen << e.id + u' ' + zone(e.start) + u' ' + zone(e.ende);
    for (const Kalendereintrag& e : erwartet)
        zonenErwartet << e.id + u' ' + zone(e.start) + u' ' + zone(e.ende);
    EXPECT_EQ(zonenGelesen, zonenErwartet);
}

TEST_F(EdsKalenderquelleTest, eintraegeZeigtNurWasInDieSpanneReicht)
{
    const EdsSitzung sitzung(kalender(), eigeneAdresse);
    EdsKalenderquelle quelle;
    ASSERT_NO_FATAL_FAILURE(lesen(quelle));

    const struct {
        QDateTime von, bis;
        QStringList ids;
    } faelle[] = {
        {utc(11, 9, 30), utc(11, 9, 45), {u"ganztag@2025-03-11"_s, u"planung@2025-03-11T09:00:00Z"_s}},
        // What ends as the span begins, or begins as it ends, is outside.
        {utc(11, 10), utc(11, 13), {u"ganztag@2025-03-11"_s}},
        // An event without an end counts where it starts.
        {utc(13, 10), utc(13, 10, 1), {u"mumbai@2025-03-13T09:30:00Z"_s, u"ohne-ende@2025-03-13T10:00:00Z"_s}},
        {utc(13, 9, 59), utc(13, 10), {u"mumbai@2025-03-13T09:30:00Z"_s}},
        // Only what was read: nothing of the days after the span.
        {utc(20, 0), utc(21, 0), {}},
    };
    for (const auto& fall : faelle) {
        QStringList ids;
        for (const Kalendereintrag& e : quelle.eintraege(fall.von, fall.bis))
            ids << e.id;
        EXPECT_EQ(ids, fall.ids) << fall.von.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(EdsKalenderquelleTest, folgtDenAenderungenDerKalender)
{
    EdsSitzung sitzung(kalender(), eigeneAdresse);
    weitereKalender(sitzung);
    EdsKalenderquelle quelle;
    ASSERT_NO_FATAL_FAILURE(lesen(quelle));
    const auto ids = [&] {
        QStringList ids;
        for (const Kalendereintrag& e : quelle.eintraege(spanneVon, spanneBis))
            ids << e.id;
        return ids;
    };
    const auto bis = [&](const auto& bedingung) {
        QSignalSpy geaendert(&quelle, &Kalenderquelle::geaendert);
        while (!bedingung() && geaendert.wait(frist)) {
        }
        return bedingung();
    };
    const QString neu = u"neu@2025-03-12T12:00:00Z"_s;
    const QString arbeit = u"arbeit@2025-03-13T17:00:00Z"_s;
    const QString archiv = u"archiv@2025-03-11T09:00:00Z"_s;
    ASSERT_FALSE(ids().contains(neu));
    ASSERT_TRUE(ids().contains(arbeit));

    // Another program adds an event.
    ASSERT_NO_FATAL_FAILURE(sitzung.eintragen("BEGIN:VEVENT\r\nUID:neu\r\nDTSTAMP:20250301T000000Z\r\n"
                                              "DTSTART:20250312T120000Z\r\nDTEND:20250312T130000Z\r\n"
                                              "SUMMARY:Nachgetragen\r\nEND:VEVENT\r\n"));
    EXPECT_TRUE(bis([&] { return ids().contains(neu); })) << ids().join(u", "_s).toStdString();

    // The user switches one calendar off and another on.
    ASSERT_NO_FATAL_FAILURE(sitzung.kalenderSchalten(u"arbeit"_s, false));
    ASSERT_NO_FATAL_FAILURE(sitzung.kalenderSchalten(u"archiv"_s, true));
    EXPECT_TRUE(bis([&] { return !ids().contains(arbeit) && ids().contains(archiv); }))
        << ids().join(u", "_s).toStdString();
}

class EdsKalenderquelleOhneEdsTest : public EdsKalenderquelleTest, public ::testing::WithParamInterface<EdsSitzung::Bus>
{
};

TEST_P(EdsKalenderquelleOhneEdsTest, istNichtErreichbar)
{
    const EdsSitzung sitzung(kalender(), eigeneAdresse, GetParam());
    EdsKalenderquelle quelle;
    ASSERT_NO_FATAL_FAILURE(lesen(quelle, false));
    EXPECT_TRUE(quelle.eintraege(spanneVon, spanneBis).isEmpty());
    EXPECT_FALSE(quelle.erreichbar());
}

INSTANTIATE_TEST_SUITE_P(Bus, EdsKalenderquelleOhneEdsTest,
                         ::testing::Values(EdsSitzung::Bus::keiner, EdsSitzung::Bus::ohneDienste),
                         [](const auto& info) {
                             return info.param == EdsSitzung::Bus::keiner ? "keiner" : "ohneDienste";
                         });

namespace {

/// The calendar watcher over the real source, at `jetzt`, with the reminders on.
struct Wache {
    explicit Wache(const QDateTime& jetzt)
        : quelle(std::make_shared<EdsKalenderquelle>())
        , wache(KalenderWache::Teile{.quelle = quelle,
                                     .karte = {},
                                     .defaults = &defaults,
                                     .zeit = {},
                                     .schreiber = nullptr,
                                     .jetzt = [jetzt] { return jetzt; },
                                     .zone = QTimeZone("Europe/Berlin")})
    {
        defaults.setzen(DefaultsKey::kalenderErinnern, true);
    }

    UserDefaults defaults{QDir::temp().filePath(u"velmora.conf"_s)};
    std::shared_ptr<EdsKalenderquelle> quelle;
    KalenderWache wache;
};

} // namespace

TEST_F(EdsKalenderquelleTest, theWatcherFindsTodaysMeetingsAndTheOneGoingOnInTheCalendars)
{
    EdsSitzung sitzung(kalender(), eigeneAdresse);
    Wache w(utc(11, 9, 30));
    EXPECT_EQ(w.wache.stand(), KalenderWache::Stand::ungefragt);
    EXPECT_TRUE(w.wache.heute().isEmpty());

    // The user's asking connects the calendars and reads today and tomorrow.
    QSignalSpy gelesen(w.quelle.get(), &Kalenderquelle::geaendert);
    const auto gefragt = warte(w.wache.frageZugriff());
    ASSERT_TRUE(gefragt.wert.value_or(false));
    EXPECT_EQ(w.wache.stand(), KalenderWache::Stand::erlaubt);
    ASSERT_TRUE(gelesen.wait(frist));

    // The cancelled customer meeting, the all-day fair, the declined budget round and the stand-up
    // without attendees are no meetings.
    const QList<KalenderWache::Termin> heute = w.wache.heute();
    ASSERT_EQ(heute.size(), 1);
    EXPECT_EQ(heute.first().titel, u"Planung Q2"_s);
    EXPECT_EQ(heute.first().start, utc(11, 9, 0));
    EXPECT_EQ(w.wache.laufenderTitel(), u"Planung Q2"_s);
    EXPECT_TRUE(w.wache.bericht().startsWith(u"Kalender-Freigabe: erlaubt\n"_s));
}

TEST_F(EdsKalenderquelleTest, theWatcherWithoutTheCalendarServiceIsRefused)
{
    const EdsSitzung sitzung(kalender(), eigeneAdresse, EdsSitzung::Bus::ohneDienste);
    Wache w(utc(11, 9, 30));
    EXPECT_FALSE(warte(w.wache.frageZugriff()).wert.value_or(true));
    EXPECT_EQ(w.wache.stand(), KalenderWache::Stand::verweigert);
    EXPECT_TRUE(w.wache.heute().isEmpty());
}

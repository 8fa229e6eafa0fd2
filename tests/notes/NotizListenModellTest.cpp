// The notes pages' models over their real parts: the notes store in a temporary home, the real
// note-taker (its summary from the loopback peer), the calendar watcher over a calendar the test
// fills, and a clock the test moves.
#include "NotizFensterUmgebung.h"
#include "meetings/KalenderWache.h"
#include "notes/HeuteMeetingsModell.h"
#include "notes/MitschreiberModell.h"
#include "notes/NotizRegeln.h"
#include "notes/NotizzettelModell.h"
#include "notes/ZettelModell.h"
#include "platform/linux/EdsKalenderquelle.h"
#include "session/Mitteilungen.h"
#include "support/EdsSitzung.h"

#include "TestKalender.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone listenZone(QByteArrayLiteral("Europe/Berlin"));

class NotizListenModell : public NotizFensterUmgebung
{
protected:
    QDateTime jetzt() const { return beginn.addMSecs(zeit->jetzt().count()); }
    /// The calendar's clock: mid-morning, so today's meetings stay within the day.
    QDateTime kalenderJetzt() const { return kalenderBeginn.addMSecs(zeit->jetzt().count()); }

    static QVariantList zeilen(const MitschreiberModell& m)
    {
        QVariantList alle;
        for (const QVariant& g : m.gruppen())
            alle.append(g.toMap().value(u"eintraege"_s).toList());
        return alle;
    }
    static QVariantMap zeile(const MitschreiberModell& m, const QString& id)
    {
        for (const QVariant& z : zeilen(m)) {
            if (z.toMap().value(u"id"_s) == id)
                return z.toMap();
        }
        return {};
    }
    static QString idText(const Notiz& n) { return n.id.toString(QUuid::WithoutBraces); }

    // The store dates new notes by the real clock: the test's clock starts there.
    const QDateTime beginn = QDateTime::currentDateTime().toTimeZone(listenZone);
    const QDateTime kalenderBeginn{QDate(2026, 3, 3), QTime(10, 0), listenZone};
    std::shared_ptr<TestKalender> quelle = std::make_shared<TestKalender>();
    KalenderWache wache{KalenderWache::Teile{.quelle = quelle,
                                             .karte = nullptr,
                                             .defaults = &defaults,
                                             .zeit = zeit,
                                             .schreiber = schreiber.get(),
                                             .jetzt = [this] { return kalenderJetzt(); },
                                             .zone = listenZone}};
};

} // namespace

TEST_F(NotizListenModell, ANewNoteShowsAtOnceAndASummaryTurnsItsMarkerGreen)
{
    MitschreiberModell m(
        zeit, [this] { return jetzt(); }, listenZone);
    m.setAblage(&store);
    m.setSchreiber(schreiber.get());
    EXPECT_TRUE(m.leer());

    const QString neu = m.neu();
    ASSERT_EQ(m.gruppen().size(), 1);
    EXPECT_TRUE(m.gruppen().first().toMap().value(u"name"_s).toString().startsWith(u"HEUTE, "_s));
    EXPECT_EQ(zeile(m, neu).value(u"titel"_s), u"Ohne Titel"_s);
    EXPECT_EQ(zeile(m, neu).value(u"marke"_s), u"keineMitschrift"_s);

    const Notiz mitText = neueNotiz(u"Wir beschließen das Budget."_s, u"Budget"_s);
    EXPECT_EQ(zeile(m, idText(mitText)).value(u"marke"_s), u"erzeugen"_s);
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"Budget beschlossen."})"));
    m.zusammenfassen(idText(mitText));
    ASSERT_TRUE(warteBis([&] { return zeile(m, idText(mitText)).value(u"marke"_s) == u"zusammenfassung"_s; }));
    EXPECT_EQ(gespeichert(mitText.id)->zusammenfassung, u"Budget beschlossen."_s);

    // Each tour press makes a further note with the tour's text.
    const QString tour1 = m.rundgang();
    const QString tour2 = m.rundgang();
    EXPECT_NE(tour1, tour2);
    EXPECT_EQ(gespeichert(QUuid(tour2))->titel, u"Rundgang: dein erstes Meeting"_s);
    EXPECT_TRUE(gespeichert(QUuid(tour2))->gedanken.startsWith(u"Willkommen im Mitschreiber."_s));

    // Midnight: the same notes are headed "GESTERN".
    const QString heute = m.gruppen().first().toMap().value(u"name"_s).toString();
    // To the millisecond: the real clock's start has a fraction of a second.
    zeit->vorspulen(double(beginn.msecsTo(QDateTime(beginn.date().addDays(1), QTime(0, 0), listenZone))) / 1000 + 1.0);
    EXPECT_EQ(m.gruppen().first().toMap().value(u"name"_s).toString(), u"GESTERN, "_s + heute.mid(7));
}

TEST_F(NotizListenModell, TheRecordedNoteCannotBeDeletedAndADeletedNoteStaysDeleted)
{
    MitschreiberModell m(
        zeit, [this] { return jetzt(); }, listenZone);
    m.setAblage(&store);
    m.setSchreiber(schreiber.get());
    const Notiz aufgenommen = neueNotiz();
    const Notiz andere = neueNotiz(u""_s, u"Andere"_s);
    schreiber->start(aufgenommen);
    ASSERT_TRUE(schreiber->laeuft());
    EXPECT_FALSE(zeile(m, idText(aufgenommen)).value(u"loeschbar"_s).toBool());
    EXPECT_TRUE(zeile(m, idText(andere)).value(u"loeschbar"_s).toBool());
    m.loeschen(idText(aufgenommen));
    EXPECT_TRUE(gespeichert(aufgenommen.id));
    schreiber->stopp();
    EXPECT_TRUE(zeile(m, idText(aufgenommen)).value(u"loeschbar"_s).toBool());

    // A sheet open on a note deleted from the page does not bring it back when it closes.
    NotizFensterModell* blatt = m.blatt(idText(andere));
    blatt->gezeigt();
    blatt->setGedanken(u"noch getippt"_s);
    m.loeschen(idText(andere));
    m.blattFreigeben(blatt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(gespeichert(andere.id));
}

TEST_F(NotizListenModell, ScratchNotesNewClosedEmptyLeaveNoRowAndTheLastEditorClosedWins)
{
    NotizzettelModell seite;
    seite.setZone(listenZone);
    seite.setAblage(&store);
    neueNotiz(u""_s, u"Meeting"_s);
    EXPECT_TRUE(seite.zettel().isEmpty());

    // New, closed without typing: no row.
    const QString leer = seite.neu();
    ASSERT_EQ(seite.zettel().size(), 1);
    ZettelModell* blatt = seite.blatt(leer);
    blatt->gezeigt();
    seite.blattFreigeben(blatt);
    EXPECT_TRUE(seite.zettel().isEmpty());

    // Two editors of one note: each saves its own copy whole, the last one closed wins.
    const QString id = seite.neu();
    ZettelModell fenster(QUuid(id), &store);
    ZettelModell zweites(QUuid(id), &store);
    fenster.gezeigt();
    zweites.gezeigt();
    fenster.setTitel(u"Einkauf"_s);
    fenster.setGedanken(u"Milch"_s);
    zweites.setGedanken(u"Brot"_s);
    fenster.verlassen();
    EXPECT_EQ(gespeichert(QUuid(id))->titel, u"Einkauf"_s);
    zweites.verlassen();
    EXPECT_EQ(gespeichert(QUuid(id))->titel, u""_s);
    EXPECT_EQ(gespeichert(QUuid(id))->gedanken, u"Brot"_s);
    // The stale hidden editor writes nothing when it goes later.
    fenster.setGedanken(u"veraltet"_s);
    EXPECT_EQ(seite.zettel().first().toMap().value(u"titel"_s), u"Brot"_s);
    EXPECT_EQ(seite.zettel().first().toMap().value(u"ohneTitel"_s), true);
    EXPECT_EQ(seite.zettel().first().toMap().value(u"datum"_s).toString(),
              NotizRegeln::zettelDatum(gespeichert(QUuid(id))->datum, listenZone));

    // Deleted from the page while an editor shows it: not re-created when the editor closes.
    {
        ZettelModell offen(QUuid(id), &store);
        offen.gezeigt();
        offen.setGedanken(u"weiter"_s);
        seite.loeschen(id);
    }
    EXPECT_FALSE(gespeichert(QUuid(id)));
    EXPECT_TRUE(seite.zettel().isEmpty());
}

TEST_F(NotizListenModell, AWriteThatChangesNoRowRebuildsNone)
{
    MitschreiberModell meetings(
        zeit, [this] { return jetzt(); }, listenZone);
    meetings.setAblage(&store);
    NotizzettelModell zettel;
    zettel.setZone(listenZone);
    zettel.setAblage(&store);
    Notiz meeting = neueNotiz(u"Erster Satz."_s, u"Planung"_s);
    Notiz notiz = store.neu(u"zettel"_s);
    notiz.gedanken = u"Milch"_s;
    store.aktualisieren(notiz);
    const QSignalSpy meetingZeilen(&meetings, &MitschreiberModell::listeChanged);
    const QSignalSpy zettelZeilen(&zettel, &NotizzettelModell::listeChanged);

    // The transcript grows, the untitled scratch note's text below its first line too: the rows
    // show neither.
    meeting.mitschrift += u" Zweiter Satz."_s;
    store.aktualisieren(meeting);
    notiz.gedanken += u"\nBrot"_s;
    store.aktualisieren(notiz);
    EXPECT_EQ(meetingZeilen.count(), 0);
    EXPECT_EQ(zettelZeilen.count(), 0);

    // A title is shown: each list changes once, for its own note.
    meeting.titel = u"Planung 2026"_s;
    store.aktualisieren(meeting);
    EXPECT_EQ(meetingZeilen.count(), 1);
    EXPECT_EQ(zettelZeilen.count(), 0);
    notiz.titel = u"Einkauf"_s;
    store.aktualisieren(notiz);
    EXPECT_EQ(meetingZeilen.count(), 1);
    EXPECT_EQ(zettelZeilen.count(), 1);
    EXPECT_EQ(zeile(meetings, idText(meeting)).value(u"titel"_s), u"Planung 2026"_s);
    EXPECT_EQ(zettel.zettel().first().toMap().value(u"titel"_s), u"Einkauf"_s);
}

// Right after the start the notes are still being read: the pages say "no notes" only once they are.
// The meeting notes' rows are not built anew for the end of the reading when it changes none of
// them: a click on a row at that moment would be lost.
TEST_F(NotizListenModell, ThePagesSayTheyHaveNoNotesOnlyOnceTheNotesAreRead)
{
    NotizStore spaeter(NotizStore::Laden::spaeter);
    MitschreiberModell meetings(
        zeit, [this] { return jetzt(); }, listenZone);
    meetings.setAblage(&spaeter);
    NotizzettelModell zettel;
    zettel.setAblage(&spaeter);
    EXPECT_FALSE(meetings.leer());
    EXPECT_FALSE(zettel.leer());

    const QSignalSpy meetingLeer(&meetings, &MitschreiberModell::leerChanged);
    const QSignalSpy meetingZeilen(&meetings, &MitschreiberModell::listeChanged);
    const QSignalSpy zettelListe(&zettel, &NotizzettelModell::listeChanged);
    spaeter.laden();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spaeter.geladen(); }, 60000));
    EXPECT_TRUE(meetings.leer());
    EXPECT_TRUE(zettel.leer());
    EXPECT_GE(meetingLeer.count(), 1);
    EXPECT_EQ(meetingZeilen.count(), 0);
    EXPECT_GE(zettelListe.count(), 1);
}

TEST_F(NotizListenModell, TodaysMeetingsConnectTickAndStartTheNoteTaker)
{
    HeuteMeetingsModell m(
        zeit, [this] { return kalenderJetzt(); }, listenZone, &defaults);
    m.setKalender(&wache);
    m.setSchreiber(schreiber.get());
    m.gezeigt();
    EXPECT_EQ(m.anzeige(), u"verbinden"_s);

    // Refused: the refused panel, for this strip only.
    quelle->antwortet = false;
    m.verbinden();
    ASSERT_TRUE(warteBis([&] { return m.anzeige() == u"abgelehnt"_s; }));
    EXPECT_FALSE(defaults.schalter(DefaultsKey::kalenderErinnern));
    HeuteMeetingsModell neu(
        zeit, [this] { return kalenderJetzt(); }, listenZone, &defaults);
    neu.setKalender(&wache);
    EXPECT_EQ(neu.anzeige(), u"verbinden"_s);

    // Granted: connected at once; no meeting yet.
    quelle->antwortet = true;
    quelle->liste = {TestKalender::besprechung(u"Planung"_s, kalenderJetzt(), 0, 30),
                     TestKalender::besprechung(u"Retro"_s, kalenderJetzt(), -10, 60),
                     TestKalender::besprechung(u"Später"_s, kalenderJetzt(), 1, 30),
                     TestKalender::besprechung(u"Früher"_s, kalenderJetzt(), -90, -30)};
    neu.verbinden();
    ASSERT_TRUE(warteBis([&] { return neu.anzeige() == u"liste"_s; }));
    EXPECT_TRUE(defaults.schalter(DefaultsKey::kalenderErinnern));
    QStringList lagen;
    for (const QVariant& t : neu.termine())
        lagen.append(t.toMap().value(u"titel"_s).toString() + u':' + t.toMap().value(u"lage"_s).toString());
    EXPECT_EQ(lagen, (QStringList{u"Früher:vorbei"_s, u"Retro:laeuft"_s, u"Planung:laeuft"_s, u"Später:kommend"_s}));
    EXPECT_EQ(neu.termine().at(1).toMap().value(u"zeit"_s), u"09:50"_s);

    // The first strip follows the key at once, and the tick moves "Später" to running.
    neu.gezeigt();
    zeit->vorspulen(60.0);
    bool laeuft = false;
    for (const QVariant& t : neu.termine())
        laeuft |= t.toMap().value(u"titel"_s) == u"Später"_s && t.toMap().value(u"lage"_s) == u"laeuft"_s;
    EXPECT_TRUE(laeuft);

    // "Mitschreiben" asks the shell.
    QSignalSpy bitte(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz);
    neu.mitschreiben();
    EXPECT_EQ(bitte.size(), 1);

    // The reminders switched off elsewhere: the connect panel.
    defaults.setzen(DefaultsKey::kalenderErinnern, false);
    EXPECT_EQ(neu.anzeige(), u"verbinden"_s);
}

TEST(HeuteMeetingsEds, AMeetingGoingOnNowShowsAsRunning)
{
    // Evolution Data Server on a bus of the test's own, its "Personal" calendar holding a meeting
    // from five minutes ago to 25 minutes from now, with two people invited.
    ASSERT_TRUE(EdsSitzung::frei());
    const QDateTime nun = QDateTime::currentDateTimeUtc();
    const auto ical = [](const QDateTime& t) { return t.toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toUtf8(); };
    const QByteArray kalender =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmora//Test//DE\r\nBEGIN:VEVENT\r\n"
        "UID:laufend\r\nDTSTAMP:"
        + ical(nun) + "\r\nDTSTART:" + ical(nun.addSecs(-300)) + "\r\nDTEND:" + ical(nun.addSecs(1500))
        + "\r\nSUMMARY:Wochenplanung\r\n"
          "ORGANIZER:mailto:anna@example.org\r\nATTENDEE;PARTSTAT=ACCEPTED:mailto:anna@example.org\r\n"
          "ATTENDEE;PARTSTAT=ACCEPTED:mailto:ben@example.org\r\n"
          "ATTENDEE;PARTSTAT=ACCEPTED:mailto:ich@example.org\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const EdsSitzung eds(kalender, u"ich@example.org"_s);
    UserDefaults defaults(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/velmora-heute.conf"_s);
    KalenderWache wache(KalenderWache::Teile{.quelle = std::make_shared<EdsKalenderquelle>(),
                                             .karte = nullptr,
                                             .defaults = &defaults,
                                             .zeit = nullptr,
                                             .schreiber = nullptr,
                                             .jetzt = {},
                                             .zone = std::nullopt});
    HeuteMeetingsModell m(
        Zeitgeber::echt(), [] { return QDateTime::currentDateTime(); }, QTimeZone::systemTimeZone(), &defaults);
    m.setKalender(&wache);
    m.gezeigt();
    EXPECT_EQ(m.anzeige(), u"verbinden"_s);
    m.verbinden();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wache.stand() == KalenderWache::Stand::erlaubt; }, 60000));
    // The calendar is read in the background; the strip shows it when it comes on the screen again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wache.heute().isEmpty(); }, 60000));
    m.verlassen();
    m.gezeigt();
    ASSERT_EQ(m.anzeige(), u"liste"_s);
    ASSERT_EQ(m.termine().size(), 1);
    EXPECT_EQ(m.termine().first().toMap().value(u"titel"_s), u"Wochenplanung"_s);
    EXPECT_EQ(m.termine().first().toMap().value(u"lage"_s), u"laeuft"_s);
}

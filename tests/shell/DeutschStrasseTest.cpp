// German whatever the system's locale, in the real program: started under C.UTF-8 and en_US.UTF-8,
// the history's day headers and times, the history sheet's date, the meeting notes' day and time,
// the scratch notes' date, and the words of Qt's own file dialog are German.
#include "FensterStrasse.h"

#include "core/Notiz.h"
#include "core/Records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

class DeutschStrasse : public FensterStrasse, public ::testing::WithParamInterface<const char*>
{
protected:
    static QString deutsch(const QDateTime& wann, const QString& muster)
    {
        return QLocale(QLocale::German, QLocale::Germany).toString(wann, muster);
    }

    /// A dictation of today at 15:27, a meeting note of yesterday at 09:05 and a scratch note of
    /// today at 11:41, in the data folder before the start.
    void ablegen()
    {
        HistoryItem diktat;
        diktat.date = diktatZeit.toUTC();
        diktat.raw = u"hallo lena"_s;
        diktat.cleaned = u"Hallo Lena, passt dir Freitag?"_s;
        diktat.appName = u"Kate"_s;
        diktat.seconds = 4;
        TempHome::write(home.data(u"history.json"_s), QJsonDocument(QJsonArray{diktat.toJson()}).toJson());

        Notiz meeting;
        meeting.id = QUuid::createUuid();
        meeting.art = u"mitschrift"_s;
        meeting.titel = u"Wochenplanung"_s;
        meeting.datum = meetingZeit;
        Notiz zettel;
        zettel.id = QUuid::createUuid();
        zettel.art = u"zettel"_s;
        zettel.titel = u"Einkauf"_s;
        zettel.gedanken = u"Milch"_s;
        zettel.datum = zettelZeit;
        TempHome::write(home.data(u"notizen.json"_s), QJsonDocument(QJsonArray{zettel.toJson(), meeting.toJson()}).toJson());
    }

    const QDate heute = QDate::currentDate();
    const QDateTime diktatZeit{heute, QTime(15, 27)};
    const QDateTime meetingZeit{heute.addDays(-1), QTime(9, 5)};
    const QDateTime zettelZeit{heute, QTime(11, 41)};
};

} // namespace

TEST_P(DeutschStrasse, DatesTimesAndQtsOwnWordsAreGerman)
{
    ablegen();
    ASSERT_TRUE(starte({.umgebung = {{u"LANG"_s, QString::fromLatin1(GetParam())},
                                     {u"LC_ALL"_s, QString::fromLatin1(GetParam())},
                                     {u"LANGUAGE"_s, QString()}},
                        .einstellungen = eingerichtet()}));

    // The history: the day's header and the row's time.
    EXPECT_TRUE(warteAuf(u"label"_s, u"Heute, "_s + deutsch(diktatZeit, u"d. MMMM"_s).toUpper())) << baum();
    EXPECT_TRUE(warteAuf(u"label"_s, u"15:27"_s)) << baum();
    // Its sheet: "17. Dez. 2026, 15:27".
    klicke(u"label"_s, u"Hallo Lena, passt dir Freitag?"_s);
    EXPECT_TRUE(warteAuf(u"label"_s, deutsch(diktatZeit, u"d. MMM yyyy, HH:mm"_s))) << baum();
    taste(u"Escape"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, deutsch(diktatZeit, u"d. MMM yyyy, HH:mm"_s)); },
                                60000));

    // The meeting notes: "GESTERN, 16. DEZ." and "09:05".
    klicke(u"Mitschreiber"_s);
    EXPECT_TRUE(warteAuf(u"label"_s, u"GESTERN, "_s + deutsch(meetingZeit, u"d. MMM"_s).toUpper())) << baum();
    EXPECT_TRUE(warteAuf(u"label"_s, u"09:05"_s)) << baum();
    // The scratch notes: "17. Dez., 11:41".
    klicke(u"Notizzettel"_s);
    EXPECT_TRUE(warteAuf(u"label"_s, deutsch(zettelZeit, u"d. MMM, HH:mm"_s))) << baum();

    // Qt's own file dialog, from the file-transcription window.
    ASSERT_TRUE(velmora->klicke(u"Datei transkribieren …"_s));
    klicke(u"Datei auswählen …"_s);
    EXPECT_TRUE(warteAuf(u"label"_s, u"Suchen in:"_s)) << baum();
    EXPECT_TRUE(warteAuf(u"push button"_s, u"Abbrechen"_s)) << baum();
    EXPECT_FALSE(zeigt(u"label"_s, u"Look in:"_s));
    taste(u"Escape"_s);
}

INSTANTIATE_TEST_SUITE_P(Gebiete, DeutschStrasse, ::testing::Values("C.UTF-8", "en_US.UTF-8"),
                         [](const auto& info) {
                             return std::string(info.param).substr(0, 1) == "C" ? std::string("C")
                                                                               : std::string("en_US");
                         });

// The header buttons' object as the view binds to it, on a real data store and user defaults.
#include "hub/HubKopf.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class HubKopfTest : public ::testing::Test
{
protected:
    HubKopfTest()
    {
        kopf.setUhr([this] { return jetzt; }, berlin);
        kopf.setStore(&store);
    }

    QStringList symbole() const
    {
        QStringList liste;
        for (const QVariant& meldung : kopf.meldungen())
            liste.append(meldung.toMap().value(u"symbol"_s).toString());
        return liste;
    }

    // Entries of `woerter` words on each of the `tage` days before today.
    QList<HistoryItem> verlauf(int tage, int woerter) const
    {
        QList<HistoryItem> liste;
        for (int tag = 1; tag <= tage; ++tag) {
            HistoryItem item;
            item.date = jetzt.addDays(-tag);
            item.cleaned = u"wort "_s.repeated(woerter / tage);
            item.seconds = 3600;
            liste.append(item);
        }
        return liste;
    }

    TempHome home;
    const QTimeZone berlin{"Europe/Berlin"};
    const QDateTime jetzt{QDate(2026, 3, 10), QTime(9, 0), berlin};
    DataStore store;
    UserDefaults defaults{UserDefaults::standardPath()};
    HubKopf kopf{&defaults};
};

} // namespace

TEST_F(HubKopfTest, TheBadgeFollowsTheStoreAndWhatWasSeen)
{
    EXPECT_EQ(symbole(), (QStringList{u"book.closed"_s, u"scissors"_s, u"sparkles"_s}));
    EXPECT_EQ(kopf.meldungen().at(2).toMap().value(u"text"_s),
              u"Neu: Mitschreiber für Meetings, Umformer und Notizzettel — schau in die Seitenleiste."_s);
    EXPECT_EQ(kopf.ungesehen(), 3);

    QSignalSpy geaendert(&kopf, &HubKopf::geaendert);
    kopf.gesehenMerken();
    EXPECT_EQ(defaults.zahl(DefaultsKey::glockeGesehen), 3);
    EXPECT_EQ(kopf.ungesehen(), 0);
    EXPECT_EQ(geaendert.size(), 1);

    // Each change of the store is shown without being asked.
    store.setDictionary({DictEntry{.wrong = u"welmora"_s, .correct = u"Velmora"_s}});
    EXPECT_EQ(symbole(), (QStringList{u"scissors"_s, u"sparkles"_s}));
    EXPECT_EQ(kopf.ungesehen(), 0);
    store.setHistory(verlauf(1, 1000));
    EXPECT_EQ(symbole(), (QStringList{u"flag.checkered"_s, u"scissors"_s, u"sparkles"_s}));
    EXPECT_EQ(kopf.ungesehen(), 0);
    store.setHistory(verlauf(3, 1002));
    EXPECT_EQ(symbole(), (QStringList{u"flag.checkered"_s, u"flame"_s, u"scissors"_s, u"sparkles"_s}));
    EXPECT_EQ(kopf.ungesehen(), 1);

    // Seen elsewhere (another window): the stored count is followed at once.
    defaults.setzen(DefaultsKey::glockeGesehen, 4);
    EXPECT_EQ(kopf.ungesehen(), 0);
}

// A dictation and an edited text change the figures the list is made of, as the store tells them.
TEST_F(HubKopfTest, ANewEntryAndAnEditMoveTheMilestoneAndTheStreak)
{
    store.setHistory(verlauf(2, 998)); // yesterday and the day before, 998 words
    EXPECT_EQ(symbole(), (QStringList{u"book.closed"_s, u"scissors"_s, u"sparkles"_s}));

    HistoryItem heute;
    heute.date = jetzt;
    heute.cleaned = u"zwei Wörter"_s;
    heute.seconds = 1;
    store.addHistory(heute);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.history().size() == 3; }, 60000));
    // 1000 words, three days in a row.
    EXPECT_EQ(symbole(),
              (QStringList{u"flag.checkered"_s, u"flame"_s, u"book.closed"_s, u"scissors"_s, u"sparkles"_s}));

    store.updateCleaned(heute.id, u"eins"_s);
    EXPECT_EQ(symbole(), (QStringList{u"flame"_s, u"book.closed"_s, u"scissors"_s, u"sparkles"_s}));
}

TEST_F(HubKopfTest, ASwitchStoredOffHidesItsGroupUntilItIsRemoved)
{
    defaults.setzen(DefaultsKey::mitteilungVorschlaege, false);
    kopf.auffrischen();
    EXPECT_EQ(symbole(), QStringList{u"sparkles"_s});
    defaults.setzen(DefaultsKey::mitteilungAnkuendigungen, u"0"_s);
    kopf.auffrischen();
    EXPECT_EQ(symbole(), QStringList{u"bell.slash"_s});
    EXPECT_EQ(kopf.meldungen().at(0).toMap().value(u"text"_s), u"Mitteilungen sind ausgeschaltet."_s);
    EXPECT_EQ(kopf.ungesehen(), 1);
    defaults.entfernen(DefaultsKey::mitteilungVorschlaege);
    defaults.entfernen(DefaultsKey::mitteilungAnkuendigungen);
    kopf.auffrischen();
    EXPECT_EQ(symbole(), (QStringList{u"book.closed"_s, u"scissors"_s, u"sparkles"_s}));
}

TEST_F(HubKopfTest, TheAccountTextsFollowTheStoredNames)
{
    // Not signed in: no token anywhere in this home.
    EXPECT_FALSE(kopf.angemeldet());
    EXPECT_EQ(kopf.initialen(), u"V"_s);
    EXPECT_EQ(kopf.titel(), u"Velmora"_s);
    EXPECT_EQ(kopf.untertitel(), u"Nicht angemeldet"_s);

    defaults.setzen(DefaultsKey::kontoEmail, u"carla@example.org"_s);
    kopf.auffrischen();
    EXPECT_EQ(kopf.initialen(), u"C"_s);
    EXPECT_EQ(kopf.untertitel(), u"Nicht angemeldet"_s);

    QSignalSpy geaendert(&kopf, &HubKopf::geaendert);
    defaults.setzen(DefaultsKey::kontoVorname, u"  anna"_s);
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(kopf.initialen(), u"A"_s);
    EXPECT_EQ(kopf.titel(), u"  anna "_s);
    defaults.setzen(DefaultsKey::kontoNachname, u"berg"_s);
    EXPECT_EQ(kopf.initialen(), u"AB"_s);
    EXPECT_EQ(kopf.titel(), u"  anna berg"_s);
    defaults.setzen(DefaultsKey::kontoVorname, u"   "_s);
    defaults.entfernen(DefaultsKey::kontoNachname);
    EXPECT_EQ(kopf.initialen(), u"C"_s);
    EXPECT_EQ(kopf.titel(), u"    "_s);
}

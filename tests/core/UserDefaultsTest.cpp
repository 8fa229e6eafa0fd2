#include "core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>

#include <array>
#include <atomic>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    QString path() const { return home.configHome() + u"/velmora/velmora.conf"_s; }

    TempHome home;
};

} // namespace

TEST_F(UserDefaultsTest, KeysNeverWrittenReadAsTheirOwnDefaults)
{
    const UserDefaults defaults(path());
    const std::vector<std::pair<QLatin1StringView, QVariant>> cases{
        {DefaultsKey::stilPrivat, 1},
        {DefaultsKey::stilArbeit, 0},
        {DefaultsKey::stilEmail, 0},
        {DefaultsKey::stilSonst, 0},
        {DefaultsKey::aufraeumenZahlen, false},
        {DefaultsKey::aufraeumenListen, false},
        {DefaultsKey::aufraeumenAbsaetze, false},
        {DefaultsKey::codingVariablen, true},
        {DefaultsKey::codingDateien, true},
        {DefaultsKey::experimentEnter, false},
        {DefaultsKey::mitschreiberKurzbefehl, true},
        {DefaultsKey::zettelKurzbefehl, true},
        {DefaultsKey::umformerAn, true},
        {DefaultsKey::kontoEmail, QString()},
        {DefaultsKey::glockeGesehen, 0},
        {DefaultsKey::kontoVorname, QString()},
        {DefaultsKey::kontoNachname, QString()},
        {DefaultsKey::mitteilungMeilensteine, true},
        {DefaultsKey::mitteilungVorschlaege, true},
        {DefaultsKey::mitteilungAnkuendigungen, true},
        {QLatin1StringView("hero.zu.woerterbuch"), false},
        {QLatin1StringView("hero.zu.bausteine"), false},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_FALSE(defaults.istGesetzt(key)) << key.data();
        EXPECT_EQ(defaults.wert(key), expected) << key.data();
    }
}

TEST_F(UserDefaultsTest, WrittenValuesPersistAndTellAbsentFromSet)
{
    {
        UserDefaults defaults(path());
        defaults.setzen(DefaultsKey::stilPrivat, 2);
        defaults.setzen(DefaultsKey::umformerAn, false);
        defaults.setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
        // Set to its own default: still set.
        defaults.setzen(DefaultsKey::experimentEnter, false);
    }
    UserDefaults reopened(path());
    EXPECT_EQ(reopened.zahl(DefaultsKey::stilPrivat), 2);
    EXPECT_FALSE(reopened.schalter(DefaultsKey::umformerAn));
    EXPECT_EQ(reopened.text(DefaultsKey::kontoEmail), u"anna@example.org"_s);
    EXPECT_TRUE(reopened.istGesetzt(DefaultsKey::experimentEnter));
    EXPECT_FALSE(reopened.istGesetzt(DefaultsKey::zettelKurzbefehl));

    reopened.entfernen(DefaultsKey::umformerAn);
    EXPECT_FALSE(reopened.istGesetzt(DefaultsKey::umformerAn));
    EXPECT_TRUE(reopened.schalter(DefaultsKey::umformerAn));
    EXPECT_EQ(TempHome::mode(path()), 0600);
}

TEST_F(UserDefaultsTest, AValueOfTheWrongTypeReadsAsTheDefault)
{
    TempHome::write(path(), "[General]\nstil.privat=viel\nstil.email=2\numformer.an=vielleicht\n"
                            "coding.dateien=false\nkontoEmail=b@example.org\n");
    const UserDefaults defaults(path());
    EXPECT_EQ(defaults.zahl(DefaultsKey::stilPrivat), 1);
    EXPECT_EQ(defaults.zahl(DefaultsKey::stilEmail), 2);
    EXPECT_TRUE(defaults.schalter(DefaultsKey::umformerAn));
    EXPECT_TRUE(defaults.istGesetzt(DefaultsKey::umformerAn));
    EXPECT_FALSE(defaults.schalter(DefaultsKey::codingDateien));
    EXPECT_EQ(defaults.text(DefaultsKey::kontoEmail), u"b@example.org"_s);
}

TEST_F(UserDefaultsTest, EverySwitchReadsItsStoredTextByOneRule)
{
    // A switch that is on by default and one that is off: text that is no answer reads as each default.
    struct Fall {
        QByteArray gespeichert;
        std::optional<bool> gelesen; // none: the switch's default
    };
    const std::vector<Fall> faelle{
        {"true", true}, {"yes", true},      {"1", true},  {"2", true}, {"-1", true}, {"false", false}, {"no", false},
        {"0", false},   {"vielleicht", {}}, {"True", {}}, {"YES", {}}, {"1.5", {}},  {"", {}},
    };
    const std::array<QLatin1StringView, 2> schalter{DefaultsKey::mitteilungMeilensteine,
                                                    QLatin1StringView("hero.zu.woerterbuch")};
    for (const Fall& fall : faelle) {
        TempHome::write(path(), "[General]\nmitteilung.meilensteine=" + fall.gespeichert
                                    + "\nhero.zu.woerterbuch=" + fall.gespeichert + "\n");
        const UserDefaults defaults(path());
        for (const QLatin1StringView key : schalter) {
            const bool standard = UserDefaults::standardWert(key).toBool();
            EXPECT_EQ(defaults.schalter(key), fall.gelesen.value_or(standard))
                << key.data() << " = \"" << fall.gespeichert.constData() << '"';
            EXPECT_EQ(defaults.wert(key), QVariant(fall.gelesen.value_or(standard))) << key.data();
        }
    }
}

TEST_F(UserDefaultsTest, SwitchesWrittenAsBooleansOrNumbersReadBack)
{
    UserDefaults defaults(path());
    defaults.setzen(DefaultsKey::mitteilungVorschlaege, false);
    defaults.setzen(DefaultsKey::umformerAn, 0);
    defaults.setzen(DefaultsKey::experimentEnter, 7);
    defaults.setzen(u"hero.zu.bausteine"_s, true);
    const UserDefaults reopened(path());
    EXPECT_FALSE(reopened.schalter(DefaultsKey::mitteilungVorschlaege));
    EXPECT_FALSE(reopened.schalter(DefaultsKey::umformerAn));
    EXPECT_TRUE(reopened.schalter(DefaultsKey::experimentEnter));
    EXPECT_TRUE(reopened.schalter(u"hero.zu.bausteine"_s));
    EXPECT_FALSE(reopened.schalter(u"hero.zu.woerterbuch"_s));
}

TEST_F(UserDefaultsTest, OnlyKeysBelowTheIntroCardsPrefixShareItsDefault)
{
    EXPECT_EQ(UserDefaults::standardWert(u"hero.zu.umformer"_s), QVariant(false));
    EXPECT_FALSE(UserDefaults::standardWert(u"hero.zu."_s).isValid());
    EXPECT_FALSE(UserDefaults::standardWert(u"hero.zuwoerterbuch"_s).isValid());
    EXPECT_FALSE(UserDefaults::standardWert(u"hero.woerterbuch"_s).isValid());
}

TEST_F(UserDefaultsTest, EveryChangeIsSignalled)
{
    UserDefaults defaults(path());
    QSignalSpy spy(&defaults, &UserDefaults::geaendert);
    defaults.setzen(DefaultsKey::stilSonst, 2);
    defaults.entfernen(DefaultsKey::stilSonst);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"stil.sonst"_s);
    EXPECT_EQ(spy.at(1).at(0).toString(), u"stil.sonst"_s);
}

TEST_F(UserDefaultsTest, TheProgramsFileFollowsTheConfigHome)
{
    EXPECT_EQ(UserDefaults::standardPath(), path());
}

TEST_F(UserDefaultsTest, ThreadsReadAndWriteAtTheSameTime)
{
    // The polish reads the style keys off the main thread while a settings page writes them.
    UserDefaults defaults(path());
    const std::array keys{DefaultsKey::stilPrivat, DefaultsKey::stilArbeit, DefaultsKey::stilEmail,
                          DefaultsKey::stilSonst};
    std::vector<std::thread> threads;
    std::atomic<int> wrongReads = 0;
    for (const QLatin1StringView key : keys) {
        threads.emplace_back([&defaults, &wrongReads, key] {
            for (int i = 0; i < 60; ++i) {
                defaults.setzen(key, i % 3);
                if (defaults.zahl(key) != i % 3)
                    ++wrongReads;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrongReads, 0);
    const UserDefaults reopened(path());
    for (const QLatin1StringView key : keys)
        EXPECT_EQ(reopened.zahl(key), 59 % 3) << key.data();
}

// A kill while Qt saved the settings leaves its lock file behind, empty: every later save waited
// 30 s for it to turn stale. The start removes such a lock (and the one guarding its removal),
// but not one a live process holds.
TEST_F(UserDefaultsTest, ALockAKillLeftIsRemovedAtTheStart)
{
    {
        UserDefaults vorher(path());
        ASSERT_TRUE(vorher.setzen(DefaultsKey::stilPrivat, 2));
    }
    const QString sperre = path() + u".lock"_s;
    {
        QLockFile halter(sperre);
        ASSERT_TRUE(halter.tryLock(0));
        const UserDefaults waehrenddessen(path());
        EXPECT_TRUE(QFile::exists(sperre));
        EXPECT_TRUE(halter.isLocked());
    }
    ASSERT_FALSE(QFile::exists(sperre));
    for (const QString& datei : {sperre, sperre + u".rmlock"_s})
        TempHome::write(datei, {});
    UserDefaults defaults(path());
    EXPECT_FALSE(QFile::exists(sperre));
    EXPECT_FALSE(QFile::exists(sperre + u".rmlock"_s));
    EXPECT_TRUE(defaults.setzen(DefaultsKey::stilPrivat, 0));
    EXPECT_FALSE(defaults.wartet());
    EXPECT_EQ(UserDefaults(path()).zahl(DefaultsKey::stilPrivat), 0);
}

// A save never waits more than a moment for a lock: one left empty meanwhile is taken over, and
// one a live holder keeps fails the save with a German sentence and keeps the file as it was.
TEST_F(UserDefaultsTest, ASaveWaitsForTheLockAMomentAtMost)
{
    UserDefaults defaults(path());
    ASSERT_TRUE(defaults.setzen(DefaultsKey::stilPrivat, 2));
    const QString sperre = path() + u".lock"_s;

    TempHome::write(sperre, {});
    EXPECT_TRUE(defaults.setzen(DefaultsKey::stilPrivat, 1));
    EXPECT_EQ(defaults.zahl(DefaultsKey::stilPrivat), 1);

    QLockFile halter(sperre);
    ASSERT_TRUE(halter.tryLock(0));
    QSignalSpy fehlschlag(&defaults, &UserDefaults::speichernFehlgeschlagen);
    // On a thread of its own, so that a save that waits for the holder cannot hold up the test.
    auto speichern =
        std::async(std::launch::async, [&defaults] { return defaults.setzen(DefaultsKey::stilPrivat, 0); });
    const bool beendet = speichern.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    halter.unlock();
    EXPECT_TRUE(beendet) << "the save waits for the lock";
    EXPECT_FALSE(speichern.get());
    ASSERT_EQ(fehlschlag.size(), 1);
    EXPECT_EQ(fehlschlag.first().first().toString(),
              u"Speichern fehlgeschlagen: die Einstellungen sind gerade gesperrt"_s);
    // The file is as it was; the change waits to be written and reads as made meanwhile.
    EXPECT_EQ(UserDefaults(path()).zahl(DefaultsKey::stilPrivat), 1);
    EXPECT_TRUE(defaults.wartet());
    EXPECT_EQ(defaults.zahl(DefaultsKey::stilPrivat), 0);

    EXPECT_TRUE(defaults.setzen(DefaultsKey::stilPrivat, 0));
    EXPECT_FALSE(defaults.wartet());
    EXPECT_EQ(UserDefaults(path()).zahl(DefaultsKey::stilPrivat), 0);
}

TEST_F(UserDefaultsTest, AListOfTextsReadsOnlyFromAJsonArrayOfTexts)
{
    struct Fall {
        const char* gespeichert;  // the line's value in the file; null: no line
        QStringList erwartet;
    };
    const std::vector<Fall> faelle{
        {nullptr, {}},
        {"Beides", {}},
        {"\"[]\"", {}},
        {"\"[\\\"Beides\\\"]\"", {u"Beides"_s}},
        {"\"[1, 2]\"", {}},
        {"\"{}\"", {}},
    };
    for (const Fall& fall : faelle) {
        TempHome::write(path(), fall.gespeichert ? QByteArray("[General]\nfrage.wofuer=") + fall.gespeichert + '\n'
                                                 : QByteArray("[General]\n"));
        const UserDefaults defaults(path());
        EXPECT_EQ(defaults.liste(DefaultsKey::frageWofuer), fall.erwartet) << (fall.gespeichert ? fall.gespeichert : "-");
    }
}

TEST_F(UserDefaultsTest, ListsOfNoneOneAndManyTextsComeBackAsWritten)
{
    const std::vector<QStringList> listen{
        {},
        {u"Beides"_s},
        {u"Code-Editor"_s, u"E-Mail"_s, u"Slack / Teams"_s, u"WhatsApp & Chats"_s},
        {u"Komma, \"Zitat\" und ; Semikolon"_s},
    };
    for (const QStringList& liste : listen) {
        {
            UserDefaults defaults(path());
            ASSERT_TRUE(defaults.setzen(DefaultsKey::frageOrte, liste));
        }
        const UserDefaults wieder(path());
        EXPECT_TRUE(wieder.istGesetzt(DefaultsKey::frageOrte));
        EXPECT_EQ(wieder.liste(DefaultsKey::frageOrte), liste) << liste.join(u'|').toStdString();
    }
}

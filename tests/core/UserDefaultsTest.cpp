#include "core/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <array>
#include <atomic>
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

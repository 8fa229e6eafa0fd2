// A failed save reaches the user once: the stores report it, the warning shows the first failure
// and keeps quiet about the ones that follow, until a quarter of an hour has passed.
#include "shell/Speicherwarnung.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "shell/AppState.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString nichtGeschrieben = u"Speichern fehlgeschlagen: die Datei ließ sich nicht schreiben"_s;

class SpeicherwarnungTest : public ::testing::Test
{
protected:
    // Nothing can be saved there any more: a file takes the data folder's place.
    void datenordnerWeg() const
    {
        ASSERT_TRUE(QDir(home.dataHome()).rename(u"Nufo"_s, u"Nufo-weg"_s));
        TempHome::write(home.data(), "kein Ordner");
    }

    // The same for the folder of the user-defaults file.
    void vorgabenordnerWeg() const
    {
        ASSERT_TRUE(QDir(home.configHome() + u"/velmora"_s).removeRecursively());
        TempHome::write(home.configHome() + u"/velmora"_s, "kein Ordner");
    }

    TempHome home;
    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    QStringList gezeigt;
    Speicherwarnung warnung{zeit, [this](const QString& satz) { gezeigt.append(satz); }};
};

} // namespace

TEST_F(SpeicherwarnungTest, TheStoresFailuresAreShownOnceNotOncePerSave)
{
    DataStore store;
    AppState state{AppConfig{}, &store, nullptr};
    UserDefaults defaults(home.configHome() + u"/velmora/velmora.conf"_s);
    warnung.beobachte(&store);
    warnung.beobachte(&state);
    warnung.beobachte(&defaults);
    datenordnerWeg();
    vorgabenordnerWeg();

    // A full afternoon of changes that cannot be saved.
    store.setDictionary({DictEntry{}});
    EXPECT_EQ(gezeigt, QStringList{nichtGeschrieben});
    for (int i = 0; i < 20; ++i) {
        store.setRules({Rule{}});
        state.setConfig(AppConfig{});
        EXPECT_FALSE(defaults.setzen(DefaultsKey::stilPrivat, i % 3));
        zeit->vorspulen(30.0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(gezeigt.size(), 1);

    // A quarter of an hour after the card, the next failure shows again: the problem is still there.
    zeit->vorspulen(std::chrono::milliseconds(Speicherwarnung::ruhe) - std::chrono::seconds(600));
    state.setConfig(AppConfig{});
    EXPECT_EQ(gezeigt, (QStringList{nichtGeschrieben, nichtGeschrieben}));
}

TEST_F(SpeicherwarnungTest, AFailureOnAnotherThreadIsShownOnTheMainThread)
{
    UserDefaults defaults(home.configHome() + u"/velmora/velmora.conf"_s);
    warnung.beobachte(&defaults);
    vorgabenordnerWeg();
    std::thread([&defaults] { defaults.setzen(DefaultsKey::stilArbeit, 2); }).join();
    EXPECT_TRUE(gezeigt.isEmpty()) << "not on the saving thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(gezeigt, QStringList{nichtGeschrieben});
}

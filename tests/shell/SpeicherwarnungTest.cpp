// A failed save reaches the user once: the stores report it, the warning shows the first failure
// and keeps quiet about the ones that follow, until a quarter of an hour has passed. A file that
// could not be read and was kept aside is told once per file.
#include "shell/Speicherwarnung.h"

#include "core/Beiseite.h"
#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "shell/AppState.h"
#include "shell/Fehlerkarte.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

TEST_F(SpeicherwarnungTest, AFileKeptAsideIsToldOncePerFileWhateverElseWasShown)
{
    // Settings whose switch holds a word, user defaults whose number does: both read in part.
    const QString config = home.data(u"config.json"_s);
    const QString conf = home.configHome() + u"/velmora/velmora.conf"_s;
    TempHome::write(config, R"({"language": "it", "playSounds": "ja"})");
    TempHome::write(conf, "[General]\nstil.privat=viel\n");
    DataStore store;
    AppState state{ConfigStore::load(), &store, nullptr};
    UserDefaults defaults(conf);
    warnung.beobachte(&state);
    warnung.beobachte(&defaults);
    warnung.beobachte(Beiseite::geteilt());
    // A failed save was just shown: its quiet quarter of an hour holds no other news back.
    warnung.melden(nichtGeschrieben);

    state.setConfig(state.config());
    std::thread([&defaults] { EXPECT_TRUE(defaults.setzen(DefaultsKey::stilArbeit, 2)); }).join();
    QCoreApplication::processEvents();
    const QString configAside = home.data(QDir(home.data()).entryList({u"config.unlesbar-*.json"_s}).value(0));
    const QString confAside =
        QFileInfo(conf).dir().filePath(QFileInfo(conf).dir().entryList({u"velmora.unlesbar-*.conf"_s}).value(0));
    ASSERT_TRUE(QFileInfo(configAside).isFile());
    ASSERT_TRUE(QFileInfo(confAside).isFile());
    EXPECT_EQ(gezeigt,
              (QStringList{nichtGeschrieben, Beiseite::satz(config, configAside), Beiseite::satz(conf, confAside)}));
    EXPECT_EQ(gezeigt.at(1), u"„config.json“ ließ sich nicht lesen und liegt jetzt beiseite als „"_s
                                 + QFileInfo(configAside).fileName() + u"“ in "_s + home.data() + u"."_s);
    // On the card that says so, whatever words its folder holds.
    for (const QString& satz : gezeigt.sliced(1))
        EXPECT_EQ(Fehlerkarte::Art::aus(satz), (Fehlerkarte::Art{Fehlerkarte::Art::nichtLesbar, satz}));

    // Saved again: nothing more to tell. Broken once more in the same run: told already.
    state.setConfig(state.config());
    EXPECT_TRUE(defaults.setzen(DefaultsKey::stilArbeit, 1));
    TempHome::write(config, "kaputt");
    state.setConfig(state.config());
    QCoreApplication::processEvents();
    EXPECT_EQ(QDir(home.data()).entryList({u"config.unlesbar-*"_s}).size(), 2);
    EXPECT_EQ(gezeigt.size(), 3);
}

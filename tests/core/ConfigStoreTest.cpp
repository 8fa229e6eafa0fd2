#include "core/ConfigStore.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

class ConfigStoreTest : public ::testing::Test
{
protected:
    TempHome home;
};

const Shortcut fnKey = Shortcut::modifierOnly(KeyCode::function);

} // namespace

TEST_F(ConfigStoreTest, FirstRunCreatesAnEmptyPrivateDataFolder)
{
    const QString folder = ConfigStore::directory();
    EXPECT_EQ(folder, home.data());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(TempHome::mode(folder), 0700);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ConfigStoreTest, FirstRunCopiesTheOldFolderOnce)
{
    const QString old = home.dataHome() + u"/Drovanta"_s;
    TempHome::write(old + u"/config.json"_s, R"({"language": "de"})");
    TempHome::write(old + u"/history.json"_s, "[]");
    TempHome::write(old + u"/audio/A.wav"_s, "RIFF");
    TempHome::write(old + u"/.versteckt"_s, "x");
    TempHome::write(old + u"/session.json"_s, R"({"accessToken":"a","refreshToken":"r"})");

    const QString folder = ConfigStore::directory();
    EXPECT_FALSE(QFile::exists(folder + u"/session.json"_s)) << "tokens are never copied into a plain file here";
    EXPECT_EQ(TempHome::read(folder + u"/config.json"_s), R"({"language": "de"})");
    EXPECT_EQ(TempHome::read(folder + u"/history.json"_s), "[]");
    EXPECT_EQ(TempHome::read(folder + u"/audio/A.wav"_s), "RIFF");
    EXPECT_EQ(TempHome::read(folder + u"/.versteckt"_s), "x");
    EXPECT_EQ(TempHome::read(old + u"/audio/A.wav"_s), "RIFF") << "the old folder stays as it was";
    // The copies are the owner's alone.
    EXPECT_EQ(TempHome::mode(folder + u"/config.json"_s), 0600);
    EXPECT_EQ(TempHome::mode(folder + u"/audio"_s), 0700);
    EXPECT_EQ(TempHome::mode(folder + u"/audio/A.wav"_s), 0600);

    // Once the data folder exists, nothing is copied again.
    QFile::remove(folder + u"/history.json"_s);
    ConfigStore::directory();
    EXPECT_FALSE(QFile::exists(folder + u"/history.json"_s));
}

TEST_F(ConfigStoreTest, AnExistingEmptyDataFolderTakesNothingFromTheOldOne)
{
    QDir().mkpath(home.data());
    TempHome::write(home.dataHome() + u"/Drovanta/config.json"_s, "{}");
    ConfigStore::directory();
    EXPECT_FALSE(QFile::exists(home.data(u"config.json"_s)));
}

TEST_F(ConfigStoreTest, SavesPrettySortedAndOwnerOnly)
{
    // An earlier file with wider permissions.
    TempHome::write(home.data(u"config.json"_s), "{}");
    QFile::setPermissions(home.data(u"config.json"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    AppConfig config;
    config.language = u"de"_s;
    ConfigStore::save(config);

    const QByteArray bytes = TempHome::read(home.data(u"config.json"_s));
    EXPECT_EQ(TempHome::mode(home.data(u"config.json"_s)), 0600);
    EXPECT_TRUE(bytes.contains("\n    \"agentHandsFreeShortcut\": {\n        \"isModifierOnly\": false,\n"));
    EXPECT_LT(bytes.indexOf("\"cleanupEnabled\""), bytes.indexOf("\"language\""));
    EXPECT_EQ(AppConfig::fromJson(QJsonDocument::fromJson(bytes).object()), config);
}

TEST_F(ConfigStoreTest, ANewSettingsFileIsOwnerOnlyFromTheStart)
{
    ConfigStore::save(AppConfig());
    EXPECT_EQ(TempHome::mode(home.data(u"config.json"_s)), 0600);
}

TEST_F(ConfigStoreTest, SanitizedMakesTheFourHotkeysDistinct)
{
    const Shortcut rightControl = Shortcut::modifierOnly(KeyCode::rightControl);
    const Shortcut rightCommand = Shortcut::modifierOnly(KeyCode::rightCommand);
    const Shortcut commandSpace{KeyCode::space, ModifierFlag::command, false};
    struct Case {
        const char* what;
        std::array<Shortcut, 4> hotkeys;
        std::array<Shortcut, 4> expected;
    };
    const std::vector<Case> cases{
        {"already distinct",
         {fnKey, rightControl, rightCommand, commandSpace},
         {fnKey, rightControl, rightCommand, commandSpace}},
        {"hands-free equal to dictation",
         {rightControl, rightControl, rightCommand, fnKey},
         {rightControl, DefaultShortcut::agentHandsFree, rightCommand, fnKey}},
        {"all four equal to the first fallback",
         {DefaultShortcut::agentHandsFree, DefaultShortcut::agentHandsFree, DefaultShortcut::agentHandsFree,
          DefaultShortcut::agentHandsFree},
         {DefaultShortcut::agentHandsFree, DefaultShortcut::handsFree, DefaultShortcut::agent,
          DefaultShortcut::dictation}},
        {"a later hotkey equal to another field's default is kept",
         {commandSpace, rightCommand, rightControl, fnKey},
         {commandSpace, rightCommand, rightControl, fnKey}},
        {"same key code, modifier-only or not, counts as distinct",
         {Shortcut{62, 0, true}, Shortcut{62, 0, false}, Shortcut{62, ModifierFlag::shift, false}, fnKey},
         {Shortcut{62, 0, true}, Shortcut{62, 0, false}, Shortcut{62, ModifierFlag::shift, false}, fnKey}},
        {"a duplicate skips fallbacks already taken",
         {DefaultShortcut::agentHandsFree, DefaultShortcut::handsFree, DefaultShortcut::handsFree, fnKey},
         {DefaultShortcut::agentHandsFree, DefaultShortcut::handsFree, DefaultShortcut::agent, fnKey}},
    };
    for (const auto& [what, hotkeys, expected] : cases) {
        AppConfig config;
        config.language = u"fr"_s;
        config.dictationShortcut = hotkeys[0];
        config.handsFreeShortcut = hotkeys[1];
        config.agentShortcut = hotkeys[2];
        config.agentHandsFreeShortcut = hotkeys[3];
        const AppConfig result = ConfigStore::sanitized(config);
        EXPECT_EQ((std::array{result.dictationShortcut, result.handsFreeShortcut, result.agentShortcut,
                              result.agentHandsFreeShortcut}),
                  expected)
            << what;
        EXPECT_EQ(result.language, u"fr"_s) << what;
    }
}

TEST_F(ConfigStoreTest, LaunchReadingRule)
{
    struct Case {
        std::optional<QByteArray> file; // none: no file at all
        std::function<void(AppConfig&)> expectedChange;
    };
    const std::vector<Case> cases{
        {std::nullopt, [](AppConfig&) {}},
        {"[]", [](AppConfig&) {}},
        {"nicht einmal JSON", [](AppConfig&) {}},
        {"", [](AppConfig&) {}},
        {R"({"language": "it", "pillOffset": "falsch"})", [](AppConfig& c) { c.language = u"it"_s; }},
        // Read, then made distinct.
        {R"({"dictationKey": "fn", "handsFreeKey": "fn"})",
         [](AppConfig& c) {
             c.dictationShortcut = fnKey;
             c.handsFreeShortcut = DefaultShortcut::agentHandsFree;
             c.agentHandsFreeShortcut = DefaultShortcut::handsFree;
         }},
    };
    for (const auto& [file, change] : cases) {
        const QString path = home.data(u"config.json"_s);
        QFile::remove(path);
        if (file)
            TempHome::write(path, *file);
        AppConfig expected;
        change(expected);
        EXPECT_EQ(ConfigStore::load(), expected) << file.value_or("(no file)").constData();
        // Nothing is written at launch.
        EXPECT_EQ(file.has_value(), QFile::exists(path));
        if (file) {
            EXPECT_EQ(TempHome::read(path), *file);
        }
    }
}

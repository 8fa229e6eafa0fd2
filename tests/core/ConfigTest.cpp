#include "core/Config.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

AppConfig read(const char* json)
{
    const auto document = QJsonDocument::fromJson(QByteArray(json));
    const auto config = AppConfig::fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
    EXPECT_TRUE(config.has_value()) << json;
    return config.value_or(AppConfig());
}

struct ReadCase {
    const char* json;
    std::function<void(AppConfig&)> expectedChange; // applied to the defaults
};

} // namespace

TEST(AppConfigTest, EveryKeyFallsBackOnItsOwn)
{
    const Shortcut rightCommand = Shortcut::modifierOnly(KeyCode::rightCommand);
    const Shortcut commandSpace{KeyCode::space, ModifierFlag::command, false};
    const std::vector<ReadCase> cases{
        {"{}", [](AppConfig&) {}},
        {R"({"copyToClipboard": true})",
         [](AppConfig& c) {
             c.copyToClipboard = true;
             c.clipboardRestore = ClipboardRestore::keep;
         }},
        {R"({"copyToClipboard": true, "clipboardRestore": "immediate"})",
         [](AppConfig& c) {
             c.copyToClipboard = true;
             c.clipboardRestore = ClipboardRestore::immediate;
         }},
        {R"({"clipboardRestore": "sometimes"})", [](AppConfig&) {}},
        {R"({"pillOffset": 1.7})", [](AppConfig& c) { c.pillOffset = 1.0; }},
        {R"({"pillOffset": -0.2})", [](AppConfig& c) { c.pillOffset = 0.0; }},
        {R"({"pillOffset": "0.3"})", [](AppConfig&) {}},
        {R"({"polishLevel": "ultra", "language": 5, "playSounds": false, "pasteMode": "clipboardOnly"})",
         [](AppConfig& c) {
             c.playSounds = false;
             c.pasteMode = PasteMode::clipboardOnly;
         }},
        {R"({"polishLevel": "strong", "duckAudio": "mute", "pillPosition": "left", "erkennung": "cloud",
             "onboardingDone": true, "showDock": 1, "wakeWordEnabled": "no"})",
         [](AppConfig& c) {
             c.polishLevel = PolishLevel::strong;
             c.duckAudio = DuckMode::mute;
             c.pillPosition = PillPosition::left;
             c.erkennung = u"cloud"_s;
             c.onboardingDone = true;
         }},
        {R"({"dictationKey": "rightCommand"})", [&](AppConfig& c) { c.dictationShortcut = rightCommand; }},
        {R"({"handsFreeKey": "fn", "agentKey": "rightOption"})",
         [](AppConfig& c) {
             c.handsFreeShortcut = Shortcut::modifierOnly(KeyCode::function);
             c.agentShortcut = Shortcut::modifierOnly(KeyCode::rightOption);
         }},
        {R"({"agentKey": "leftShift"})", [](AppConfig&) {}},
        {R"({"agentKey": 54})", [](AppConfig&) {}},
        {R"({"dictationKey": "fn", "dictationShortcut": {"keyCode": 49, "modifiers": 1048576, "isModifierOnly": false}})",
         [&](AppConfig& c) { c.dictationShortcut = commandSpace; }},
        // A hotkey object missing one key, or with one of the wrong type, is unreadable as a whole.
        {R"({"dictationKey": "rightCommand", "dictationShortcut": {"keyCode": 49, "modifiers": 0}})",
         [&](AppConfig& c) { c.dictationShortcut = rightCommand; }},
        {R"({"agentShortcut": {"keyCode": 49, "modifiers": 0, "isModifierOnly": "no"}})", [](AppConfig&) {}},
        {R"({"agentShortcut": {"keyCode": 49.5, "modifiers": 0, "isModifierOnly": false}})", [](AppConfig&) {}},
        {R"({"agentShortcut": {"keyCode": 49, "modifiers": -1, "isModifierOnly": false}})", [](AppConfig&) {}},
        // The agent's hands-free hotkey has no older key.
        {R"({"agentHandsFreeKey": "fn"})", [](AppConfig&) {}},
        {R"({"unknown": [1, 2], "language": "de"})", [](AppConfig& c) { c.language = u"de"_s; }},
    };
    for (const auto& [json, change] : cases) {
        AppConfig expected;
        change(expected);
        EXPECT_EQ(read(json), expected) << json;
    }
}

TEST(AppConfigTest, OnlyAJsonObjectIsARecord)
{
    EXPECT_FALSE(AppConfig::fromJson(QJsonValue(QJsonArray())).has_value());
    EXPECT_FALSE(AppConfig::fromJson(QJsonValue(u"config"_s)).has_value());
    EXPECT_FALSE(AppConfig::fromJson(QJsonValue()).has_value());
}

TEST(AppConfigTest, DefaultsAreTheBuiltInRecord)
{
    const AppConfig c;
    EXPECT_EQ(c.language, u"auto"_s);
    EXPECT_EQ(c.polishLevel, PolishLevel::sofort);
    EXPECT_EQ(c.clipboardRestore, ClipboardRestore::afterPaste);
    EXPECT_EQ(c.duckAudio, DuckMode::lower);
    EXPECT_EQ(c.erkennung, u"lokal"_s);
    EXPECT_EQ(c.pillOffset, 0.5);
    // The Linux hotkeys: right Control, ⌃⌥Space, right Super, ⌃⌥A.
    EXPECT_EQ(c.dictationShortcut, (Shortcut{62, 0, true}));
    EXPECT_EQ(c.handsFreeShortcut, (Shortcut{49, 0xC0000, false}));
    EXPECT_EQ(c.agentShortcut, (Shortcut{54, 0, true}));
    EXPECT_EQ(c.agentHandsFreeShortcut, (Shortcut{0, 0xC0000, false}));
    EXPECT_EQ(c.handsFreeShortcut.label(), u"⌃⌥Space"_s);
    EXPECT_EQ(c.agentShortcut.label(), u"Rechte ⌘"_s);
}

TEST(AppConfigTest, WritesTheCurrentKeysOnlyAndReadsThemBack)
{
    const AppConfig fromOlderKeys =
        read(R"({"dictationKey": "fn", "handsFreeKey": "rightOption", "agentKey": "rightControl"})");
    const QJsonObject written = fromOlderKeys.toJson();

    const QStringList expectedKeys{u"agentHandsFreeShortcut"_s,
                                   u"agentShortcut"_s,
                                   u"cleanupEnabled"_s,
                                   u"clipboardRestore"_s,
                                   u"copyToClipboard"_s,
                                   u"dictationShortcut"_s,
                                   u"duckAudio"_s,
                                   u"erkennung"_s,
                                   u"handsFreeShortcut"_s,
                                   u"language"_s,
                                   u"launchAtLogin"_s,
                                   u"leisteImmerZeigen"_s,
                                   u"onboardingDone"_s,
                                   u"pasteMode"_s,
                                   u"pillOffset"_s,
                                   u"pillPosition"_s,
                                   u"playSounds"_s,
                                   u"polishLevel"_s,
                                   u"politurLokal"_s,
                                   u"restoreClipboard"_s,
                                   u"showDock"_s,
                                   u"transcriptModel"_s,
                                   u"wakeWordEnabled"_s};
    EXPECT_EQ(written.keys(), expectedKeys);
    EXPECT_EQ(written.value(u"dictationShortcut"_s).toObject(),
              (QJsonObject{{u"isModifierOnly"_s, true}, {u"keyCode"_s, 63}, {u"modifiers"_s, 0}}));
    EXPECT_EQ(written.value(u"polishLevel"_s), QJsonValue(u"sofort"_s));

    EXPECT_EQ(AppConfig::fromJson(written), fromOlderKeys);

    AppConfig changed;
    changed.polishLevel = PolishLevel::light;
    changed.clipboardRestore = ClipboardRestore::after30;
    changed.pillPosition = PillPosition::right;
    changed.pillOffset = 0.25;
    changed.duckAudio = DuckMode::off;
    changed.transcriptModel = u"genau"_s;
    changed.agentShortcut = Shortcut{KeyCode::a, ModifierFlag::command | ModifierFlag::shift, false};
    EXPECT_EQ(AppConfig::fromJson(changed.toJson()), changed);
}

TEST(AppConfigTest, EnumerationsKeepTheirStoredNamesAndOrder)
{
    EXPECT_EQ(rawValue(PolishLevel::standard), u"standard"_s);
    EXPECT_EQ(fromRawValue<ClipboardRestore>(u"after30"), ClipboardRestore::after30);
    EXPECT_EQ(fromRawValue<PasteMode>(u"AutoPaste"), std::nullopt);
    EXPECT_EQ(allCases<PolishLevel>(), (std::array{PolishLevel::raw, PolishLevel::sofort, PolishLevel::light,
                                                   PolishLevel::standard, PolishLevel::strong}));
    EXPECT_TRUE(istSenkrecht(PillPosition::left));
    EXPECT_TRUE(istSenkrecht(PillPosition::right));
    EXPECT_FALSE(istSenkrecht(PillPosition::bottom));
    EXPECT_FALSE(istSenkrecht(PillPosition::top));
}

TEST(AppConfigTest, OffersFourteenLanguagesAutomaticFirst)
{
    const auto& languages = AppConfig::languages();
    ASSERT_EQ(languages.size(), 14);
    EXPECT_EQ(languages.first(), (Language{u"auto"_s, u"Automatisch erkennen"_s}));
    EXPECT_EQ(languages.at(3), (Language{u"fr"_s, u"Französisch"_s}));
    EXPECT_EQ(languages.last(), (Language{u"ja"_s, u"Japanisch"_s}));
}

TEST(ShortcutTest, Labels)
{
    const std::vector<std::pair<Shortcut, QString>> cases{
        {Shortcut::modifierOnly(63), u"fn 🌐"_s},
        {Shortcut::modifierOnly(61), u"Rechte ⌥"_s},
        {Shortcut::modifierOnly(62), u"Rechte ⌃"_s},
        {Shortcut::modifierOnly(55), u"Linke ⌘"_s},
        {Shortcut::modifierOnly(57), u"Taste 57"_s},
        // A modifier-only hotkey is named by its key alone, whatever its mask says.
        {Shortcut{60, ModifierFlag::command, true}, u"Rechte ⇧"_s},
        {Shortcut{0, ModifierFlag::command | ModifierFlag::shift, false}, u"⇧⌘A"_s},
        {Shortcut{50, ModifierFlag::control, false}, u"⌃Taste 50"_s},
        {Shortcut{49, ModifierFlag::control | ModifierFlag::option, false}, u"⌃⌥Space"_s},
        {Shortcut{96, ModifierFlag::function | ModifierFlag::command | ModifierFlag::control, false}, u"fn⌃⌘F5"_s},
        {Shortcut{126, ModifierFlag::option, false}, u"⌥↑"_s},
        {Shortcut{25, ModifierFlag::shift, false}, u"⇧9"_s},
    };
    for (const auto& [shortcut, label] : cases)
        EXPECT_EQ(shortcut.label(), label) << shortcut.keyCode;
}

TEST(ShortcutTest, NamesFollowTheKeyPosition)
{
    EXPECT_EQ(Shortcut::keyName(6), u"Z"_s);
    EXPECT_EQ(Shortcut::keyName(16), u"Y"_s);
    EXPECT_EQ(Shortcut::keyName(29), u"0"_s);
    EXPECT_EQ(Shortcut::keyName(36), u"⏎"_s);
    EXPECT_EQ(Shortcut::keyName(111), u"F12"_s);
    EXPECT_EQ(Shortcut::keyName(10), u"Taste 10"_s);
    EXPECT_EQ(Shortcut::modifierName(0), u"Taste 0"_s);
}

TEST(ShortcutTest, CaptureFromKeyEvents)
{
    using Type = KeyEvent::Type;
    const auto flags = ModifierFlag::command;
    struct Case {
        KeyEvent event;
        std::optional<Shortcut> expected;
    };
    const std::vector<Case> cases{
        // Right Command pressed alone.
        {{Type::flagsChanged, 54, flags}, Shortcut::modifierOnly(54)},
        // Right Command while Shift is held.
        {{Type::flagsChanged, 54, flags | ModifierFlag::shift}, std::nullopt},
        // Released: no flag left.
        {{Type::flagsChanged, 54, 0}, std::nullopt},
        {{Type::flagsChanged, 57, 0x10000}, std::nullopt}, // Caps Lock
        {{Type::flagsChanged, 63, ModifierFlag::function}, Shortcut::modifierOnly(63)},
        // Fn held does not stop another modifier key: it counts only for key 63.
        {{Type::flagsChanged, 62, ModifierFlag::control | ModifierFlag::function}, Shortcut::modifierOnly(62)},
        {{Type::keyDown, 49, flags}, Shortcut{49, flags, false}},
        {{Type::keyDown, 0, 0}, std::nullopt},                        // a plain "A"
        {{Type::keyDown, 0, 0x10000}, std::nullopt},                  // Caps Lock is no modifier
        {{Type::keyDown, 122, ModifierFlag::function}, std::nullopt}, // F1 reports Fn; still no hotkey
        {{Type::keyDown, 122, ModifierFlag::function | ModifierFlag::control},
         Shortcut{122, ModifierFlag::control, false}},
        {{Type::keyUp, 49, flags}, std::nullopt},
    };
    for (const auto& [event, expected] : cases)
        EXPECT_EQ(Shortcut::from(event), expected) << event.keyCode << " flags " << event.modifierFlags;
}

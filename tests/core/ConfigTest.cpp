#include "core/Config.h"

#include "support/QtPrinters.h"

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
    // Written out as the settings file holds them, so every default and every key name is checked.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "language": "auto", "cleanupEnabled": true, "polishLevel": "sofort", "pasteMode": "autoPaste",
        "playSounds": true, "clipboardRestore": "afterPaste", "copyToClipboard": false, "restoreClipboard": true,
        "launchAtLogin": true, "showDock": false, "pillPosition": "bottom", "pillOffset": 0.5,
        "leisteImmerZeigen": true, "onboardingDone": false, "transcriptModel": "auto", "erkennung": "lokal",
        "politurLokal": true, "duckAudio": "lower", "wakeWordEnabled": true,
        "dictationShortcut": {"keyCode": 62, "modifiers": 0, "isModifierOnly": true},
        "handsFreeShortcut": {"keyCode": 49, "modifiers": 786432, "isModifierOnly": false},
        "agentShortcut": {"keyCode": 54, "modifiers": 0, "isModifierOnly": true},
        "agentHandsFreeShortcut": {"keyCode": 0, "modifiers": 786432, "isModifierOnly": false}
    })")
                                     .object();
    EXPECT_EQ(AppConfig().toJson(), expected);
    // The Linux hotkeys: right Control, Control+Alt+Space, right Super, Control+Alt+A.
    EXPECT_EQ(AppConfig().dictationShortcut.label(), u"Rechte Strg"_s);
    EXPECT_EQ(AppConfig().handsFreeShortcut.label(), u"Strg+Alt+Space"_s);
    EXPECT_EQ(AppConfig().agentShortcut.label(), u"Rechte Super"_s);
    EXPECT_EQ(AppConfig().agentHandsFreeShortcut.label(), u"Strg+Alt+A"_s);
}

TEST(AppConfigTest, EveryFieldIsReadUnderItsOwnKey)
{
    // Every field away from its default: a reader that misspells a key falls back and shows here.
    AppConfig changed;
    changed.language = u"de"_s;
    changed.cleanupEnabled = false;
    changed.polishLevel = PolishLevel::light;
    changed.pasteMode = PasteMode::clipboardOnly;
    changed.playSounds = false;
    changed.clipboardRestore = ClipboardRestore::after30;
    changed.copyToClipboard = true;
    changed.restoreClipboard = false;
    changed.launchAtLogin = false;
    changed.showDock = true;
    changed.pillPosition = PillPosition::right;
    changed.pillOffset = 0.25;
    changed.leisteImmerZeigen = false;
    changed.onboardingDone = true;
    changed.transcriptModel = u"genau"_s;
    changed.erkennung = u"cloud"_s;
    changed.politurLokal = false;
    changed.duckAudio = DuckMode::off;
    changed.wakeWordEnabled = false;
    changed.dictationShortcut = Shortcut::modifierOnly(KeyCode::function);
    changed.handsFreeShortcut = Shortcut::modifierOnly(KeyCode::rightOption);
    changed.agentShortcut = Shortcut{KeyCode::a, ModifierFlag::command | ModifierFlag::shift, false};
    changed.agentHandsFreeShortcut = Shortcut::modifierOnly(KeyCode::leftControl);
    const QJsonObject written = changed.toJson();
    EXPECT_EQ(AppConfig::fromJson(written), changed);
    for (const QString& key : written.keys()) {
        QJsonObject without = written;
        without.remove(key);
        EXPECT_NE(AppConfig::fromJson(without), changed) << key.toStdString() << " is not read";
    }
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
    const QList<Language> expected{
        {u"auto"_s, u"Automatisch erkennen"_s},
        {u"de"_s, u"Deutsch"_s},
        {u"en"_s, u"Englisch"_s},
        {u"fr"_s, u"Französisch"_s},
        {u"es"_s, u"Spanisch"_s},
        {u"it"_s, u"Italienisch"_s},
        {u"tr"_s, u"Türkisch"_s},
        {u"pt"_s, u"Portugiesisch"_s},
        {u"nl"_s, u"Niederländisch"_s},
        {u"pl"_s, u"Polnisch"_s},
        {u"ru"_s, u"Russisch"_s},
        {u"ar"_s, u"Arabisch"_s},
        {u"zh"_s, u"Chinesisch"_s},
        {u"ja"_s, u"Japanisch"_s},
    };
    EXPECT_EQ(AppConfig::languages(), expected);
}

TEST(ShortcutTest, Labels)
{
    // The keys a Linux keyboard has: Super for Command, Alt for Option, AltGr for the right Option,
    // Strg for Control; never a Mac glyph.
    const std::vector<std::pair<Shortcut, QString>> cases{
        {Shortcut::modifierOnly(62), u"Rechte Strg"_s},
        {Shortcut::modifierOnly(59), u"Linke Strg"_s},
        {Shortcut::modifierOnly(61), u"AltGr"_s},
        {Shortcut::modifierOnly(58), u"Linke Alt"_s},
        {Shortcut::modifierOnly(54), u"Rechte Super"_s},
        {Shortcut::modifierOnly(55), u"Linke Super"_s},
        {Shortcut::modifierOnly(56), u"Linke Umschalt"_s},
        {Shortcut::modifierOnly(63), u"Fn"_s},
        {Shortcut::modifierOnly(57), u"Taste 57"_s},
        {Shortcut::modifierOnly(50), u"Taste 50"_s},
        {Shortcut::modifierOnly(64), u"Taste 64"_s},
        {Shortcut::modifierOnly(108), u"Taste 108"_s},
        // A modifier-only hotkey is named by its key alone, whatever its mask says.
        {Shortcut{60, ModifierFlag::command, true}, u"Rechte Umschalt"_s},
        {Shortcut{54, ModifierFlag::control, true}, u"Rechte Super"_s},
        {Shortcut{0, ModifierFlag::command | ModifierFlag::shift, false}, u"Umschalt+Super+A"_s},
        {Shortcut{50, ModifierFlag::control, false}, u"Strg+Taste 50"_s},
        {Shortcut{64, ModifierFlag::option, false}, u"Alt+Taste 64"_s},
        {Shortcut{108, ModifierFlag::command, false}, u"Super+Taste 108"_s},
        {Shortcut{49, ModifierFlag::control | ModifierFlag::option, false}, u"Strg+Alt+Space"_s},
        {Shortcut{96, ModifierFlag::function | ModifierFlag::command | ModifierFlag::control, false},
         u"Fn+Strg+Super+F5"_s},
        {Shortcut{126, ModifierFlag::option, false}, u"Alt+↑"_s},
        {Shortcut{25, ModifierFlag::shift, false}, u"Umschalt+9"_s},
    };
    const QString macZeichen = u"⌘⌥⌃⇧"_s;
    for (const auto& [shortcut, label] : cases) {
        EXPECT_EQ(shortcut.label(), label) << shortcut.keyCode;
        for (const QChar zeichen : macZeichen)
            EXPECT_FALSE(shortcut.label().contains(zeichen)) << shortcut.label().toStdString();
    }
}

TEST(ShortcutTest, NamesFollowTheKeyPosition)
{
    // The whole table: key code, name.
    const std::vector<std::pair<qint64, QString>> names{
        {0, u"A"_s},      {11, u"B"_s},    {8, u"C"_s},     {2, u"D"_s},    {14, u"E"_s},   {3, u"F"_s},
        {5, u"G"_s},      {4, u"H"_s},     {34, u"I"_s},    {38, u"J"_s},   {40, u"K"_s},   {37, u"L"_s},
        {46, u"M"_s},     {45, u"N"_s},    {31, u"O"_s},    {35, u"P"_s},   {12, u"Q"_s},   {15, u"R"_s},
        {1, u"S"_s},      {17, u"T"_s},    {32, u"U"_s},    {9, u"V"_s},    {13, u"W"_s},   {7, u"X"_s},
        {16, u"Y"_s},     {6, u"Z"_s},     {18, u"1"_s},    {19, u"2"_s},   {20, u"3"_s},   {21, u"4"_s},
        {23, u"5"_s},     {22, u"6"_s},    {26, u"7"_s},    {28, u"8"_s},   {25, u"9"_s},   {29, u"0"_s},
        {49, u"Space"_s}, {36, u"⏎"_s},    {48, u"⇥"_s},    {53, u"esc"_s}, {51, u"⌫"_s},   {126, u"↑"_s},
        {125, u"↓"_s},    {123, u"←"_s},   {124, u"→"_s},   {122, u"F1"_s}, {120, u"F2"_s}, {99, u"F3"_s},
        {118, u"F4"_s},   {96, u"F5"_s},   {97, u"F6"_s},   {98, u"F7"_s},  {100, u"F8"_s}, {101, u"F9"_s},
        {109, u"F10"_s},  {103, u"F11"_s}, {111, u"F12"_s},
    };
    ASSERT_EQ(names.size(), 57u);
    for (const auto& [code, name] : names)
        EXPECT_EQ(Shortcut::keyName(code), name) << code;
    EXPECT_EQ(Shortcut::keyName(10), u"Taste 10"_s);
    EXPECT_EQ(Shortcut::keyName(63), u"Taste 63"_s);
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
        // Each modifier key pressed alone, with its own flag set.
        {{Type::flagsChanged, 54, flags}, Shortcut::modifierOnly(54)},
        {{Type::flagsChanged, 55, ModifierFlag::command}, Shortcut::modifierOnly(55)},
        {{Type::flagsChanged, 56, ModifierFlag::shift}, Shortcut::modifierOnly(56)},
        {{Type::flagsChanged, 58, ModifierFlag::option}, Shortcut::modifierOnly(58)},
        {{Type::flagsChanged, 59, ModifierFlag::control}, Shortcut::modifierOnly(59)},
        {{Type::flagsChanged, 60, ModifierFlag::shift}, Shortcut::modifierOnly(60)},
        {{Type::flagsChanged, 61, ModifierFlag::option}, Shortcut::modifierOnly(61)},
        {{Type::flagsChanged, 62, ModifierFlag::control}, Shortcut::modifierOnly(62)},
        // Its own flag is the only one it may carry.
        {{Type::flagsChanged, 61, ModifierFlag::control}, std::nullopt},
        {{Type::flagsChanged, 59, ModifierFlag::option | ModifierFlag::control}, std::nullopt},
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

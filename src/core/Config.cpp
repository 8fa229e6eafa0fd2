#include "core/Config.h"

#include "core/JsonFields.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename E>
std::optional<E> readEnum(const QJsonObject& object, QLatin1StringView key)
{
    const auto raw = json::string(object, key);
    return raw ? fromRawValue<E>(*raw) : std::nullopt;
}

// Settings files of earlier builds named the hotkeys by modifier key.
std::optional<Shortcut> legacy(const QJsonObject& object, QLatin1StringView key)
{
    const auto name = json::string(object, key);
    if (!name)
        return std::nullopt;
    if (*name == "rightOption"_L1)
        return Shortcut::modifierOnly(KeyCode::rightOption);
    if (*name == "rightCommand"_L1)
        return Shortcut::modifierOnly(KeyCode::rightCommand);
    if (*name == "rightControl"_L1)
        return Shortcut::modifierOnly(KeyCode::rightControl);
    if (*name == "fn"_L1)
        return Shortcut::modifierOnly(KeyCode::function);
    return std::nullopt;
}

} // namespace

const QList<Language>& AppConfig::languages()
{
    static const QList<Language> list{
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
    return list;
}

QString polishLevelName(PolishLevel level)
{
    switch (level) {
    case PolishLevel::raw:
        return u"Wortgetreu"_s;
    case PolishLevel::sofort:
        return u"Sofort"_s;
    case PolishLevel::light:
        return u"Sanft"_s;
    case PolishLevel::standard:
        return u"Standard"_s;
    case PolishLevel::strong:
        break;
    }
    return u"Stark"_s;
}

std::optional<AppConfig> AppConfig::fromJson(const QJsonValue& value, QStringList* unlesbar)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const AppConfig defaults;
    AppConfig c;

    // The key's value as `lies` reads it; a key that is there and unreadable is noted.
    const auto feld = [&o, unlesbar](QLatin1StringView key, auto lies) {
        auto gelesen = lies(o, key);
        if (!gelesen && unlesbar && o.contains(key))
            unlesbar->append(key);
        return gelesen;
    };
    const auto text = json::string;
    const auto schalter = json::boolean;

    // Each key falls back to its own default; one bad key never affects another.
    c.language = feld("language"_L1, text).value_or(defaults.language);
    c.cleanupEnabled = feld("cleanupEnabled"_L1, schalter).value_or(defaults.cleanupEnabled);
    c.polishLevel = feld("polishLevel"_L1, readEnum<PolishLevel>).value_or(defaults.polishLevel);
    c.pasteMode = feld("pasteMode"_L1, readEnum<PasteMode>).value_or(defaults.pasteMode);
    c.playSounds = feld("playSounds"_L1, schalter).value_or(defaults.playSounds);
    c.copyToClipboard = feld("copyToClipboard"_L1, schalter).value_or(defaults.copyToClipboard);
    c.restoreClipboard = feld("restoreClipboard"_L1, schalter).value_or(defaults.restoreClipboard);
    // Someone who kept dictated text on the clipboard did not want it replaced afterwards.
    c.clipboardRestore = feld("clipboardRestore"_L1, readEnum<ClipboardRestore>)
                             .value_or(c.copyToClipboard ? ClipboardRestore::keep : ClipboardRestore::afterPaste);
    c.launchAtLogin = feld("launchAtLogin"_L1, schalter).value_or(defaults.launchAtLogin);
    c.showDock = feld("showDock"_L1, schalter).value_or(defaults.showDock);
    c.pillPosition = feld("pillPosition"_L1, readEnum<PillPosition>).value_or(defaults.pillPosition);
    c.pillOffset = std::clamp(feld("pillOffset"_L1, json::number).value_or(defaults.pillOffset), 0.0, 1.0);
    c.leisteImmerZeigen = feld("leisteImmerZeigen"_L1, schalter).value_or(defaults.leisteImmerZeigen);
    c.onboardingDone = feld("onboardingDone"_L1, schalter).value_or(defaults.onboardingDone);
    c.transcriptModel = feld("transcriptModel"_L1, text).value_or(defaults.transcriptModel);
    c.erkennung = feld("erkennung"_L1, text).value_or(defaults.erkennung);
    c.politurLokal = feld("politurLokal"_L1, schalter).value_or(defaults.politurLokal);
    c.duckAudio = feld("duckAudio"_L1, readEnum<DuckMode>).value_or(defaults.duckAudio);
    c.wakeWordEnabled = feld("wakeWordEnabled"_L1, schalter).value_or(defaults.wakeWordEnabled);

    const auto hotkey = [&feld](QLatin1StringView key, QLatin1StringView olderKey, Shortcut fallback) {
        const auto current = feld(
            key, [](const QJsonObject& object, QLatin1StringView k) { return Shortcut::fromJson(object.value(k)); });
        if (current)
            return *current;
        if (!olderKey.isEmpty())
            return feld(olderKey, legacy).value_or(fallback);
        return fallback;
    };
    c.dictationShortcut = hotkey("dictationShortcut"_L1, "dictationKey"_L1, defaults.dictationShortcut);
    c.handsFreeShortcut = hotkey("handsFreeShortcut"_L1, "handsFreeKey"_L1, defaults.handsFreeShortcut);
    c.agentShortcut = hotkey("agentShortcut"_L1, "agentKey"_L1, defaults.agentShortcut);
    c.agentHandsFreeShortcut = hotkey("agentHandsFreeShortcut"_L1, {}, defaults.agentHandsFreeShortcut);
    return c;
}

QJsonObject AppConfig::toJson() const
{
    return {
        {u"language"_s, language},
        {u"cleanupEnabled"_s, cleanupEnabled},
        {u"playSounds"_s, playSounds},
        {u"polishLevel"_s, rawValue(polishLevel)},
        {u"pasteMode"_s, rawValue(pasteMode)},
        {u"clipboardRestore"_s, rawValue(clipboardRestore)},
        {u"copyToClipboard"_s, copyToClipboard},
        {u"restoreClipboard"_s, restoreClipboard},
        {u"launchAtLogin"_s, launchAtLogin},
        {u"showDock"_s, showDock},
        {u"pillPosition"_s, rawValue(pillPosition)},
        {u"pillOffset"_s, pillOffset},
        {u"leisteImmerZeigen"_s, leisteImmerZeigen},
        {u"onboardingDone"_s, onboardingDone},
        {u"transcriptModel"_s, transcriptModel},
        {u"duckAudio"_s, rawValue(duckAudio)},
        {u"wakeWordEnabled"_s, wakeWordEnabled},
        {u"erkennung"_s, erkennung},
        {u"politurLokal"_s, politurLokal},
        {u"dictationShortcut"_s, dictationShortcut.toJson()},
        {u"handsFreeShortcut"_s, handsFreeShortcut.toJson()},
        {u"agentShortcut"_s, agentShortcut.toJson()},
        {u"agentHandsFreeShortcut"_s, agentHandsFreeShortcut.toJson()},
    };
}

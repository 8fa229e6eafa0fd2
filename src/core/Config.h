#pragma once

#include "core/RawValue.h"
#include "core/Shortcut.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

/// How far recognised text is cleaned up: unchanged, rule-based, or three strengths of AI polish.
enum class PolishLevel { raw, sofort, light, standard, strong };

/// The level's German name as the program shows it: "Wortgetreu", "Sofort", "Sanft", "Standard",
/// "Stark" (the polish page, the polish test's report).
QString polishLevelName(PolishLevel level);

/// Insert at the cursor, or only put the text on the clipboard.
enum class PasteMode { autoPaste, clipboardOnly };

/// What becomes of the clipboard's earlier content after an insertion.
enum class ClipboardRestore { keep, afterPaste, after30, immediate };

/// Screen edge of the recording bar.
enum class PillPosition { bottom, top, left, right };

/// Whether the bar stands upright on a side edge.
constexpr bool istSenkrecht(PillPosition position)
{
    return position == PillPosition::left || position == PillPosition::right;
}

/// What happens to other sound during a take (the ducker's mode).
enum class DuckMode { off, lower, mute };

template <>
struct RawValues<PolishLevel> {
    static constexpr std::array<std::pair<PolishLevel, QLatin1StringView>, 5> cases{{
        {PolishLevel::raw, QLatin1StringView("raw")},
        {PolishLevel::sofort, QLatin1StringView("sofort")},
        {PolishLevel::light, QLatin1StringView("light")},
        {PolishLevel::standard, QLatin1StringView("standard")},
        {PolishLevel::strong, QLatin1StringView("strong")},
    }};
};

template <>
struct RawValues<PasteMode> {
    static constexpr std::array<std::pair<PasteMode, QLatin1StringView>, 2> cases{{
        {PasteMode::autoPaste, QLatin1StringView("autoPaste")},
        {PasteMode::clipboardOnly, QLatin1StringView("clipboardOnly")},
    }};
};

template <>
struct RawValues<ClipboardRestore> {
    static constexpr std::array<std::pair<ClipboardRestore, QLatin1StringView>, 4> cases{{
        {ClipboardRestore::keep, QLatin1StringView("keep")},
        {ClipboardRestore::afterPaste, QLatin1StringView("afterPaste")},
        {ClipboardRestore::after30, QLatin1StringView("after30")},
        {ClipboardRestore::immediate, QLatin1StringView("immediate")},
    }};
};

template <>
struct RawValues<PillPosition> {
    static constexpr std::array<std::pair<PillPosition, QLatin1StringView>, 4> cases{{
        {PillPosition::bottom, QLatin1StringView("bottom")},
        {PillPosition::top, QLatin1StringView("top")},
        {PillPosition::left, QLatin1StringView("left")},
        {PillPosition::right, QLatin1StringView("right")},
    }};
};

template <>
struct RawValues<DuckMode> {
    static constexpr std::array<std::pair<DuckMode, QLatin1StringView>, 3> cases{{
        {DuckMode::off, QLatin1StringView("off")},
        {DuckMode::lower, QLatin1StringView("lower")},
        {DuckMode::mute, QLatin1StringView("mute")},
    }};
};

/// The built-in hotkeys. Fn is invisible to X11 and right Option is AltGr on German keyboards,
/// so dictation sits on right Control and the two hands-free hotkeys are key combinations.
namespace DefaultShortcut {
inline constexpr Shortcut dictation = Shortcut::modifierOnly(KeyCode::rightControl);
inline constexpr Shortcut handsFree{KeyCode::space, ModifierFlag::control | ModifierFlag::option, false};
inline constexpr Shortcut agent = Shortcut::modifierOnly(KeyCode::rightCommand);
inline constexpr Shortcut agentHandsFree{KeyCode::a, ModifierFlag::control | ModifierFlag::option, false};
} // namespace DefaultShortcut

/// One of the dictation languages offered: its code and German name.
struct Language {
    QString code;
    QString name;

    friend bool operator==(const Language&, const Language&) = default;
};

/// The user's settings record, kept in "config.json". A plain value: whoever holds the current
/// record saves it when it is assigned. Views read and change its fields as properties; the
/// choices are their raw texts there, the hotkeys their labels.
struct AppConfig {
    Q_GADGET
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(bool cleanupEnabled MEMBER cleanupEnabled)
    Q_PROPERTY(QString polishLevel READ polishLevelRaw WRITE setPolishLevelRaw)
    Q_PROPERTY(QString pasteMode READ pasteModeRaw WRITE setPasteModeRaw)
    Q_PROPERTY(bool playSounds MEMBER playSounds)
    Q_PROPERTY(QString clipboardRestore READ clipboardRestoreRaw WRITE setClipboardRestoreRaw)
    Q_PROPERTY(bool copyToClipboard MEMBER copyToClipboard)
    Q_PROPERTY(bool restoreClipboard MEMBER restoreClipboard)
    Q_PROPERTY(bool launchAtLogin MEMBER launchAtLogin)
    Q_PROPERTY(bool showDock MEMBER showDock)
    Q_PROPERTY(QString pillPosition READ pillPositionRaw WRITE setPillPositionRaw)
    Q_PROPERTY(double pillOffset MEMBER pillOffset)
    Q_PROPERTY(bool leisteImmerZeigen MEMBER leisteImmerZeigen)
    Q_PROPERTY(bool onboardingDone MEMBER onboardingDone)
    Q_PROPERTY(QString transcriptModel MEMBER transcriptModel)
    Q_PROPERTY(QString erkennung MEMBER erkennung)
    Q_PROPERTY(bool politurLokal MEMBER politurLokal)
    Q_PROPERTY(QString duckAudio READ duckAudioRaw WRITE setDuckAudioRaw)
    Q_PROPERTY(bool wakeWordEnabled MEMBER wakeWordEnabled)
    Q_PROPERTY(QString dictationLabel READ dictationLabel)
    Q_PROPERTY(QString handsFreeLabel READ handsFreeLabel)
    Q_PROPERTY(QString agentLabel READ agentLabel)
    Q_PROPERTY(QString agentHandsFreeLabel READ agentHandsFreeLabel)

public:
    QString language = QStringLiteral("auto");
    bool cleanupEnabled = true;
    PolishLevel polishLevel = PolishLevel::sofort;
    PasteMode pasteMode = PasteMode::autoPaste;
    bool playSounds = true;
    ClipboardRestore clipboardRestore = ClipboardRestore::afterPaste;
    bool copyToClipboard = false;
    bool restoreClipboard = true;
    bool launchAtLogin = true;
    bool showDock = false;
    PillPosition pillPosition = PillPosition::bottom;
    double pillOffset = 0.5;
    bool leisteImmerZeigen = true;
    bool onboardingDone = false;
    QString transcriptModel = QStringLiteral("auto");
    QString erkennung = QStringLiteral("lokal");
    bool politurLokal = true;
    DuckMode duckAudio = DuckMode::lower;
    bool wakeWordEnabled = true;
    Shortcut dictationShortcut = DefaultShortcut::dictation;
    Shortcut handsFreeShortcut = DefaultShortcut::handsFree;
    Shortcut agentShortcut = DefaultShortcut::agent;
    Shortcut agentHandsFreeShortcut = DefaultShortcut::agentHandsFree;

    /// The 14 language choices, "auto" first.
    static const QList<Language>& languages();

    /// Reads a record; every key that is missing or unreadable takes its own default.
    /// None only when the value is not a JSON object. `unlesbar`, when given, receives the keys
    /// (older hotkey keys too) that are there but hold a value the record cannot take.
    static std::optional<AppConfig> fromJson(const QJsonValue& value, QStringList* unlesbar = nullptr);
    /// The record's 23 current keys; the older hotkey keys are never written.
    QJsonObject toJson() const;

    friend bool operator==(const AppConfig&, const AppConfig&) = default;

private:
    // The properties' raw texts; an unknown text leaves the field as it was.
    QString polishLevelRaw() const { return rawValue(polishLevel); }
    void setPolishLevelRaw(const QString& raw) { polishLevel = fromRawValue<PolishLevel>(raw).value_or(polishLevel); }
    QString pasteModeRaw() const { return rawValue(pasteMode); }
    void setPasteModeRaw(const QString& raw) { pasteMode = fromRawValue<PasteMode>(raw).value_or(pasteMode); }
    QString clipboardRestoreRaw() const { return rawValue(clipboardRestore); }
    void setClipboardRestoreRaw(const QString& raw)
    {
        clipboardRestore = fromRawValue<ClipboardRestore>(raw).value_or(clipboardRestore);
    }
    QString pillPositionRaw() const { return rawValue(pillPosition); }
    void setPillPositionRaw(const QString& raw)
    {
        pillPosition = fromRawValue<PillPosition>(raw).value_or(pillPosition);
    }
    QString duckAudioRaw() const { return rawValue(duckAudio); }
    void setDuckAudioRaw(const QString& raw) { duckAudio = fromRawValue<DuckMode>(raw).value_or(duckAudio); }
    QString dictationLabel() const { return dictationShortcut.label(); }
    QString handsFreeLabel() const { return handsFreeShortcut.label(); }
    QString agentLabel() const { return agentShortcut.label(); }
    QString agentHandsFreeLabel() const { return agentHandsFreeShortcut.label(); }
};

#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

// The records of the data store's list files. Each reads only from an object that has every one
// of its keys with a value of the right type (further keys are ignored) and writes all of them;
// a history entry's `error` alone is optional.

/// One dictionary entry.
struct DictEntry {
    QUuid id = QUuid::createUuid();
    QString wrong;      ///< the heard or misspelt form ("" for a bare term)
    QString correct;    ///< the form to be written
    bool isTypo = true; ///< true: `wrong` is replaced by `correct`; false: `correct` is a term written exactly so

    static std::optional<DictEntry> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const DictEntry&, const DictEntry&) = default;
};

/// One text snippet: a spoken phrase and the text that replaces it.
struct Snippet {
    QUuid id = QUuid::createUuid();
    QString trigger;
    QString content;

    static std::optional<Snippet> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const Snippet&, const Snippet&) = default;
};

/// One transformer: an instruction for the language model, on or off.
struct Rule {
    QUuid id = QUuid::createUuid();
    QString title;
    QString instruction;
    bool enabled = true;

    static std::optional<Rule> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const Rule&, const Rule&) = default;
};

/// One dictation, agent answer or file transcription.
struct HistoryItem {
    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTimeUtc();
    QString raw;     ///< recognised text before polish (for an agent answer: the spoken command)
    QString cleaned; ///< the text the user got
    QString mode = QStringLiteral("diktat"); ///< "diktat", "agent" or "datei"
    QString appName;
    QString bundleId;
    double seconds = 0; ///< length of the recording
    QString audioFile;  ///< file name of the kept recording inside the audio folder, or empty
    /// What failed, for a take that gave no text ("Die Adresse des Dienstes ist …"); empty when
    /// nothing did or an older build wrote the entry. Optional in the file: written only when set.
    QString error;

    /// The kept recording, when `audioFile` is a plain name inside the audio folder and a plain file
    /// (no link) of that name exists there.
    std::optional<QUrl> audioURL() const { return audioURL(audioFile); }
    /// The same for a recording's file name.
    static std::optional<QUrl> audioURL(const QString& audioFile);

    static std::optional<HistoryItem> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

/// One note: a meeting note ("mitschrift") or a scratch note ("zettel"). Reads only from an object
/// with all nine keys of the right types; further keys are ignored.
struct Notiz {
    QUuid id = QUuid::createUuid();
    QString art = QStringLiteral("mitschrift");
    QString titel;
    QDateTime datum = QDateTime::currentDateTimeUtc();
    QString gedanken;        ///< the user's own notes
    QString mitschrift;      ///< the transcript
    QString zusammenfassung; ///< the summary
    QString freigabeToken;   ///< token of the current share link, empty when not shared
    QString freigabeLink;    ///< the current share link, empty when none

    static std::optional<Notiz> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    /// Appends the note as it stands in the notes file, byte for byte as `toJson` would stand there,
    /// without building the object: a two-hour transcript is turned into text once, not copied
    /// into an object and out of it again.
    void listeneintrag(QByteArray& ziel) const;
    friend bool operator==(const Notiz&, const Notiz&) = default;
};

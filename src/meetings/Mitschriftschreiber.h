#pragma once

#include "core/Notiz.h"
#include "core/Records.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class NotizStore;

/// Writes one meeting's transcript into its note while it grows. Late in a long meeting the
/// instant clean-up over the whole transcript takes longer than a frame, so while the meeting is
/// recorded it runs on a worker thread and only the note's change is made on the main thread.
/// One clean-up runs at a time: texts that come meanwhile wait as one, and only the newest is
/// written; a write made at once (`jetzt`) supersedes every clean-up still running. Main thread.
class Mitschriftschreiber : public QObject
{
    Q_OBJECT

public:
    /// What is written: the transcript `transkript` (before the clean-up) behind the note's earlier
    /// transcript `vorlauf`, into the note `id`; `titel` names a note without a title of its own.
    /// `urbild`, the note as the recording began, takes its place again should the store have lost it.
    struct Text {
        QUuid id;
        QString vorlauf;
        QString transkript;
        std::optional<QString> titel;
        QList<DictEntry> woerterbuch;
        std::optional<Notiz> urbild = std::nullopt;
    };

    explicit Mitschriftschreiber(NotizStore* notizen, QObject* parent = nullptr);

    /// Asked right before each write: whether this note's transcript is still this writer's to write.
    std::function<bool()> darfSchreiben = [] { return true; };

    /// Cleans the text up on a worker thread and writes it when done, unless a newer text came.
    void spaeter(Text text);
    /// Cleans the text up and writes it now; what is still being cleaned up is dropped.
    void jetzt(const Text& text);
    /// Drops what is still being cleaned up.
    void absagen();
    /// Whether a text is still being cleaned up, to be written when done.
    bool arbeitet() const { return m_bereinigtGerade; }

    /// Any thread: the transcript after the instant clean-up with the dictionary (filler sounds kept).
    static QString bereinigt(const QString& transkript, const QList<DictEntry>& woerterbuch);
    /// Writes the cleaned-up transcript into the stored note `id`, behind `vorlauf` and an empty
    /// line. A note without a title of its own is named after the meeting's `titel`, else its date.
    /// When the store has no such note, `urbild` is stored again in its place with the transcript
    /// (a window may have removed the note as empty while its transcript was on its way), unless the
    /// user deleted it; without `urbild`, nothing is written.
    static void eintragen(NotizStore& notizen, const QUuid& id, const QString& vorlauf, const QString& bereinigt,
                          const std::optional<QString>& titel, const std::optional<Notiz>& urbild = std::nullopt);

private:
    QCoro::Task<void> bereinigen();
    void schreiben(const Text& text, const QString& bereinigt);

    NotizStore* m_notizen;
    quint64 m_nummer = 0;
    bool m_bereinigtGerade = false;
    std::optional<Text> m_wartet;
};

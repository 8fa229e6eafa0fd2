#pragma once

#include "core/Schreibergebnis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

/// One list file of the data folder: a JSON array of records, read once and written whole after
/// every change. A file that exists but cannot be read gives an empty list; it is moved aside (kept
/// under a new name) before the list is first written again, so one bad record never wipes the rest.
/// A link in the file's place counts as unreadable: it is never followed out of the data folder.
/// `T` offers `static std::optional<T> fromJson(const QJsonObject&)` and `QJsonObject toJson() const`;
/// a record that writes its own text (`void listeneintrag(QByteArray&) const`, as `eintragAnhaengen`
/// would) is written without building its object first.
///
/// Records are read and written one at a time: a file of long records (a year of meeting
/// transcripts) never stands in memory as one document of objects, and is written to the disk in
/// blocks while the next records are turned into text. One object is used by one thread at a time.
class ListFile
{
public:
    enum class State { missing, read, unreadable };

    /// `fileName` inside the data folder, asked for anew at every access.
    explicit ListFile(QString fileName);

    QString path() const;
    /// What the last `load` found; `read` once a save has replaced a missing or unreadable file.
    State state() const { return m_state; }

    /// The records of the file; empty when it is missing or unreadable (see `state`). Once
    /// `abbruch` is set (from any thread), the read stops between records and gives nothing.
    template <typename T>
    QList<T> load(const std::atomic<bool>* abbruch = nullptr);

    /// Writes the first `limit` records (all when `limit` is negative). Failed when nothing was
    /// written; the file then stays as it was. Before an unreadable file is first replaced, it is
    /// moved aside (see `keptAside`) and reported (`Beiseite`).
    template <typename T>
    Schreibergebnis save(const QList<T>& records, qsizetype limit = -1);

    /// The bytes `save` writes for these records (each turned into its text once more).
    template <typename T>
    static qint64 groesse(const QList<T>& records);

    /// Where the last `save` moved the unreadable file to; empty when it moved nothing.
    QString keptAside() const { return m_keptAside; }

    /// The file's text for these records: the array as `QJsonDocument::Indented` writes it.
    static QByteArray text(const QJsonArray& array);
    /// Appends the object as it stands in that text: indented one level, without the separator
    /// and the line break after it.
    static void eintragAnhaengen(QByteArray& ziel, const QJsonObject& objekt);

    /// Calls `element` with the text of each element of the JSON array `text` (white space around
    /// it dropped), in order; only finds where each one ends, the caller parses it. False when
    /// `text` is not an array of objects or `element` answers false.
    static bool objekte(QByteArrayView text, const std::function<bool(QByteArrayView)>& element);

private:
    // Reads the file record by record into `eintrag`; sets `m_state`. False unless it was read.
    bool lesen(const std::function<bool(const QJsonObject&)>& eintrag, const std::atomic<bool>* abbruch);
    // Writes "[", the `anzahl` records' texts and "]"; each record's text is appended by `eintrag`.
    Schreibergebnis schreiben(qsizetype anzahl, const std::function<void(QByteArray&, qsizetype)>& eintrag);

    template <typename T>
    static void eintragVon(QByteArray& ziel, const T& record)
    {
        if constexpr (requires { record.listeneintrag(ziel); })
            record.listeneintrag(ziel);
        else
            eintragAnhaengen(ziel, record.toJson());
    }

    QString m_fileName;
    State m_state = State::missing;
    QString m_keptAside;
};

template <typename T>
QList<T> ListFile::load(const std::atomic<bool>* abbruch)
{
    QList<T> records;
    const bool gelesen = lesen(
        [&records](const QJsonObject& objekt) {
            auto record = T::fromJson(objekt);
            if (!record)
                return false;
            records.append(std::move(*record));
            return true;
        },
        abbruch);
    return gelesen ? records : QList<T>();
}

template <typename T>
Schreibergebnis ListFile::save(const QList<T>& records, qsizetype limit)
{
    const qsizetype count = limit < 0 ? records.size() : std::min(limit, records.size());
    return schreiben(count, [&records](QByteArray& ziel, qsizetype i) { eintragVon(ziel, records.at(i)); });
}

template <typename T>
qint64 ListFile::groesse(const QList<T>& records)
{
    // As `schreiben` writes them: "[\n", each record with ",\n" after it ("\n" after the last), "]\n".
    qint64 bytes = 4;
    QByteArray text;
    for (const T& record : records) {
        text.resize(0);
        eintragVon(text, record);
        bytes += text.size() + 2;
    }
    return records.isEmpty() ? bytes : bytes - 1;
}

#pragma once

#include "core/Schreibergebnis.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

/// One list file of the data folder: a JSON array of records, read once and written whole after
/// every change. A file that exists but cannot be read gives an empty list; it is moved aside (kept
/// under a new name) before the list is first written again, so one bad record never wipes the rest.
/// A link in the file's place counts as unreadable: it is never followed out of the data folder.
/// `T` offers `static std::optional<T> fromJson(const QJsonObject&)` and `QJsonObject toJson() const`.
class ListFile
{
public:
    enum class State { missing, read, unreadable };

    /// `fileName` inside the data folder, asked for anew at every access.
    explicit ListFile(QString fileName);

    QString path() const;
    /// What the last `load` found; `read` once a save has replaced a missing or unreadable file.
    State state() const { return m_state; }

    /// The records of the file; empty when it is missing or unreadable (see `state`).
    template <typename T>
    QList<T> load();

    /// Writes the first `limit` records (all when `limit` is negative). Failed when nothing was
    /// written; the file then stays as it was. Before an unreadable file is first replaced, it is
    /// moved aside (see `keptAside`).
    template <typename T>
    Schreibergebnis save(const QList<T>& records, qsizetype limit = -1);

    /// Where the last `save` moved the unreadable file to; empty when it moved nothing.
    QString keptAside() const { return m_keptAside; }

    /// The file's text for these records: the array as `QJsonDocument::Indented` writes it.
    static QByteArray text(const QJsonArray& array);

private:
    std::optional<QJsonArray> readArray();
    Schreibergebnis writeArray(const QJsonArray& array);

    QString m_fileName;
    State m_state = State::missing;
    QString m_keptAside;
};

template <typename T>
QList<T> ListFile::load()
{
    const auto array = readArray();
    if (!array)
        return {};
    QList<T> records;
    records.reserve(array->size());
    for (const auto& element : *array) {
        auto record = element.isObject() ? T::fromJson(element.toObject()) : std::nullopt;
        if (!record) {
            m_state = State::unreadable;
            return {};
        }
        records.append(std::move(*record));
    }
    return records;
}

template <typename T>
Schreibergebnis ListFile::save(const QList<T>& records, qsizetype limit)
{
    const qsizetype count = limit < 0 ? records.size() : std::min(limit, records.size());
    QJsonArray array;
    for (qsizetype i = 0; i < count; ++i)
        array.append(records.at(i).toJson());
    return writeArray(array);
}

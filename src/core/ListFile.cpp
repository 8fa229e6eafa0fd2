#include "core/ListFile.h"

#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QJsonDocument>

#include <cerrno>

ListFile::ListFile(QString fileName)
    : m_fileName(std::move(fileName))
{}

QString ListFile::path() const
{
    return ConfigStore::directory() + u'/' + m_fileName;
}

std::optional<QJsonArray> ListFile::readArray()
{
    const QString file = path();
    if (!files::entryExists(file)) {
        m_state = State::missing;
        return std::nullopt;
    }
    const auto bytes = files::readPlainFile(file);
    const QJsonDocument document = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
    if (!document.isArray()) {
        m_state = State::unreadable;
        return std::nullopt;
    }
    m_state = State::read;
    return document.array();
}

Schreibergebnis ListFile::writeArray(const QJsonArray& array)
{
    const QString target = path();
    m_keptAside.clear();
    if (m_state == State::unreadable && files::entryExists(target)) {
        // Without a safe copy of what the user had, the file is not replaced.
        m_keptAside = files::keepAside(target);
        if (m_keptAside.isEmpty())
            return Schreibergebnis::fehlgeschlagen(errno);
    }
    const Schreibergebnis ergebnis =
        files::writeAtomically(target, QJsonDocument(array).toJson(QJsonDocument::Indented));
    if (ergebnis)
        m_state = State::read;
    return ergebnis;
}

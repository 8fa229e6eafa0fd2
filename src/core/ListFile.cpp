#include "core/ListFile.h"

#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QFile>
#include <QJsonDocument>

ListFile::ListFile(QString fileName)
    : m_fileName(std::move(fileName))
{}

QString ListFile::path() const
{
    return ConfigStore::directory() + u'/' + m_fileName;
}

std::optional<QJsonArray> ListFile::readArray()
{
    QFile file(path());
    if (!file.exists()) {
        m_state = State::missing;
        return std::nullopt;
    }
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isArray()) {
        m_state = State::unreadable;
        return std::nullopt;
    }
    m_state = State::read;
    return document.array();
}

bool ListFile::writeArray(const QJsonArray& array)
{
    const QString target = path();
    m_keptAside.clear();
    if (m_state == State::unreadable && QFile::exists(target)) {
        // Without a safe copy of what the user had, the file is not replaced.
        m_keptAside = files::keepAside(target);
        if (m_keptAside.isEmpty())
            return false;
    }
    if (!files::writeAtomically(target, QJsonDocument(array).toJson(QJsonDocument::Indented)))
        return false;
    m_state = State::read;
    return true;
}

#include "core/ListFile.h"

#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QJsonDocument>

#include <algorithm>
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
        files::writeAtomically(target, text(array));
    if (ergebnis)
        m_state = State::read;
    return ergebnis;
}

QByteArray ListFile::text(const QJsonArray& array)
{
    // Qt's writer copies the text written so far again for every record it nests, so a file of
    // long records (meeting transcripts) took ten times as long as its records written one by one.
    // Each record is written on its own and indented here, byte for byte as the whole array would
    // be; the text of a record breaks lines only between its members, never inside a value.
    const bool nurObjekte =
        std::all_of(array.begin(), array.end(), [](const QJsonValueConstRef wert) { return wert.isObject(); });
    if (array.isEmpty() || !nurObjekte)
        return QJsonDocument(array).toJson(QJsonDocument::Indented);
    QByteArray text = "[\n";
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QByteArray eintrag = QJsonDocument(array.at(i).toObject()).toJson(QJsonDocument::Indented);
        text.reserve(text.size() + eintrag.size() * 5 / 4 + 8);
        for (qsizetype anfang = 0; anfang < eintrag.size();) {
            const qsizetype ende = eintrag.indexOf('\n', anfang);
            const qsizetype zeilenende = ende < 0 ? eintrag.size() : ende;
            text += "    ";
            text.append(eintrag.constData() + anfang, zeilenende - anfang);
            anfang = zeilenende + 1;
            if (anfang < eintrag.size())
                text += '\n';
        }
        text += i + 1 < array.size() ? ",\n" : "\n";
    }
    text += "]\n";
    return text;
}

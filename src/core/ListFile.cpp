#include "core/ListFile.h"

#include "core/Beiseite.h"
#include "core/ConfigStore.h"
#include "core/Files.h"

#include <QJsonDocument>

#include <cerrno>

namespace {

bool istLeerraum(char c)
{
    // What Qt's parser skips between tokens.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the object or array that starts at `anfang`, one past its closing bracket; none when
// the text ends first. Strings are skipped whole, escapes included; what lies between is left to
// the parser of the element.
std::optional<qsizetype> endeVon(QByteArrayView text, qsizetype anfang)
{
    qsizetype tiefe = 0;
    for (qsizetype i = anfang; i < text.size(); ++i) {
        switch (text[i]) {
        case '{':
        case '[':
            ++tiefe;
            break;
        case '}':
        case ']':
            if (--tiefe == 0)
                return i + 1;
            break;
        case '"':
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            if (i >= text.size())
                return std::nullopt;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

ListFile::ListFile(QString fileName)
    : m_fileName(std::move(fileName))
{}

QString ListFile::path() const
{
    return ConfigStore::directory() + u'/' + m_fileName;
}

bool ListFile::objekte(QByteArrayView text, const std::function<bool(QByteArrayView)>& element)
{
    qsizetype i = 0;
    const auto leerraum = [&] {
        while (i < text.size() && istLeerraum(text[i]))
            ++i;
    };
    // A byte order mark, as Qt's parser takes it.
    if (text.startsWith("\xEF\xBB\xBF"))
        i = 3;
    leerraum();
    if (i >= text.size() || text[i] != '[')
        return false;
    ++i;
    leerraum();
    if (i < text.size() && text[i] == ']') {
        ++i;
    } else {
        for (;;) {
            if (i >= text.size() || text[i] != '{')
                return false;
            const std::optional<qsizetype> ende = endeVon(text, i);
            if (!ende || !element(text.sliced(i, *ende - i)))
                return false;
            i = *ende;
            leerraum();
            if (i >= text.size())
                return false;
            if (text[i] == ']') {
                ++i;
                break;
            }
            if (text[i] != ',')
                return false;
            ++i;
            leerraum();
        }
    }
    leerraum();
    return i == text.size();
}

bool ListFile::lesen(const std::function<bool(const QJsonObject&)>& eintrag, const std::atomic<bool>* abbruch)
{
    const QString file = path();
    if (!files::entryExists(file)) {
        m_state = State::missing;
        return false;
    }
    const std::optional<QByteArray> bytes = files::readPlainFile(file, abbruch);
    // Each record on its own: Qt's parser builds a whole document in one growing block, which for
    // a file of a hundred megabytes took seconds of copying and twice its size in memory.
    const bool gelesen = bytes && objekte(*bytes, [&eintrag, abbruch](QByteArrayView text) {
        if (abbruch && *abbruch)
            return false;
        const QJsonDocument dokument =
            QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), text.size()));
        return dokument.isObject() && eintrag(dokument.object());
    });
    if (abbruch && *abbruch) {
        // Stopped, not judged: the file is as it was.
        m_state = State::missing;
        return false;
    }
    m_state = gelesen ? State::read : State::unreadable;
    return gelesen;
}

Schreibergebnis ListFile::schreiben(qsizetype anzahl, const std::function<void(QByteArray&, qsizetype)>& eintrag)
{
    const QString target = path();
    m_keptAside.clear();
    if (m_state == State::unreadable && files::entryExists(target)) {
        // Without a safe copy of what the user had, the file is not replaced.
        m_keptAside = files::keepAside(target);
        if (m_keptAside.isEmpty())
            return Schreibergebnis::fehlgeschlagen(errno);
        Beiseite::melden(target, m_keptAside);
    }
    files::AtomareDatei datei(target);
    datei.schreiben("[\n");
    QByteArray text;
    for (qsizetype i = 0; i < anzahl; ++i) {
        text.resize(0); // keeps its block for the next record
        eintrag(text, i);
        text.append(i + 1 < anzahl ? ",\n" : "\n");
        if (!datei.schreiben(text))
            break;
    }
    datei.schreiben("]\n");
    const Schreibergebnis ergebnis = datei.abschliessen();
    if (ergebnis)
        m_state = State::read;
    return ergebnis;
}

void ListFile::eintragAnhaengen(QByteArray& ziel, const QJsonObject& objekt)
{
    // Qt's writer copies the text written so far again for every record it nests, so a file of
    // long records (meeting transcripts) took ten times as long as its records written one by one.
    // Each record is written on its own and indented here, byte for byte as the whole array would
    // be; the text of a record breaks lines only between its members, never inside a value.
    const QByteArray text = QJsonDocument(objekt).toJson(QJsonDocument::Indented);
    ziel.reserve(ziel.size() + text.size() * 5 / 4 + 8);
    for (qsizetype anfang = 0; anfang < text.size();) {
        const qsizetype ende = text.indexOf('\n', anfang);
        const qsizetype zeilenende = ende < 0 ? text.size() : ende;
        ziel += "    ";
        ziel.append(text.constData() + anfang, zeilenende - anfang);
        anfang = zeilenende + 1;
        if (anfang < text.size())
            ziel += '\n';
    }
}

QByteArray ListFile::text(const QJsonArray& array)
{
    const bool nurObjekte =
        std::all_of(array.begin(), array.end(), [](const QJsonValueConstRef wert) { return wert.isObject(); });
    if (array.isEmpty() || !nurObjekte)
        return QJsonDocument(array).toJson(QJsonDocument::Indented);
    QByteArray text = "[\n";
    for (qsizetype i = 0; i < array.size(); ++i) {
        eintragAnhaengen(text, array.at(i).toObject());
        text += i + 1 < array.size() ? ",\n" : "\n";
    }
    text += "]\n";
    return text;
}

#include "settings/MCPAnschluss.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace MCPAnschluss {

namespace {

bool istDatei(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() && info.isFile();
}

/// `text` as a JSON string, quotes included.
QString jsonText(const QString& text)
{
    const QByteArray feld = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // "[" + the string + "]"
    return QString::fromUtf8(feld.sliced(1, feld.size() - 2));
}

} // namespace

std::optional<QString> serverPfad(const QString& programm)
{
    const QString ordner = QFileInfo(programm).absolutePath();
    const QString daneben = QDir::cleanPath(ordner + u"/../share/velmora/mcp/"_s + skriptName);
    if (istDatei(daneben))
        return daneben;

    const QString gefunden =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"velmora/mcp/"_s + skriptName);
    if (!gefunden.isEmpty() && istDatei(gefunden))
        return gefunden;

    QString stufe = QFileInfo(programm).absoluteFilePath();
    for (int i = 0; i < elternStufen; ++i) {
        const QString oben = QFileInfo(stufe).path();
        if (oben == stufe)
            break;
        stufe = oben;
        const QString pfad = QDir::cleanPath(stufe + u'/' + imQuellbaum);
        if (istDatei(pfad))
            return pfad;
    }
    return std::nullopt;
}

QStringList nodeKandidaten()
{
    return {QDir::homePath() + u"/.local/bin/node"_s, u"/usr/local/bin/node"_s, u"/usr/bin/node"_s,
            u"/usr/bin/nodejs"_s};
}

QString nodeBefehl(const QStringList& kandidaten)
{
    for (const QString& kandidat : kandidaten) {
        const QFileInfo info(kandidat);
        if (info.exists() && info.isFile() && info.isExecutable())
            return kandidat;
    }
    for (const QString& name : {u"node"_s, u"nodejs"_s}) {
        const QString imPfad = QStandardPaths::findExecutable(name);
        if (!imPfad.isEmpty())
            return imPfad;
    }
    return u"node"_s;
}

QString eintrag(const QString& befehl, const QString& pfad)
{
    const QStringList zeilen{
        u"{"_s,
        u"  \"mcpServers\": {"_s,
        u"    \"velmora\": {"_s,
        u"      \"command\": "_s + jsonText(befehl) + u',',
        u"      \"args\": ["_s + jsonText(pfad) + u']',
        u"    }"_s,
        u"  }"_s,
        u"}"_s,
    };
    return zeilen.join(u'\n');
}

QString kiOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Claude"_s;
}

} // namespace MCPAnschluss

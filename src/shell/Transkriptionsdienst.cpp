#include "shell/Transkriptionsdienst.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString Transkriptionsdienst::keineDatei()
{
    return u"Keine Datei erhalten."_s;
}

std::optional<QStringList> Transkriptionsdienst::adressen(const QStringList& argumente, const QString& arbeitsordner)
{
    // The first argument is the program.
    const qsizetype stelle = argumente.indexOf(schalter, 1);
    if (stelle < 0)
        return std::nullopt;
    QStringList alle;
    const QDir ordner(arbeitsordner);
    for (qsizetype i = stelle + 1; i < argumente.size(); ++i) {
        const QString& argument = argumente.at(i);
        if (argument.startsWith(u"--"_s))
            break;
        if (argument.isEmpty())
            continue;
        if (argument.startsWith(u"file:"_s, Qt::CaseInsensitive))
            alle.append(argument);
        else
            alle.append(QUrl::fromLocalFile(ordner.absoluteFilePath(argument)).toString(QUrl::FullyEncoded));
    }
    return alle;
}

std::optional<QUrl> Transkriptionsdienst::ersteDatei(const QStringList& adressen)
{
    for (const QString& adresse : adressen) {
        const QUrl url(adresse, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile())
            continue;
        // A file on this machine: "file://host/..." names another one.
        if (!url.host().isEmpty() && url.host() != u"localhost"_s)
            continue;
        const QFileInfo datei(url.path(QUrl::FullyDecoded));
        if (datei.isAbsolute() && datei.isFile())
            return QUrl::fromLocalFile(datei.absoluteFilePath());
    }
    return std::nullopt;
}

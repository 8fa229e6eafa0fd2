#include "app/Transkriptionsdienst.h"

#include "core/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <variant>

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
        // An address of another kind stays one, so that the answer can say it names no local file.
        static const QRegularExpression adresse(u"^[A-Za-z][A-Za-z0-9+.-]*://"_s);
        if (argument.startsWith(u"file:"_s, Qt::CaseInsensitive) || adresse.match(argument).hasMatch())
            alle.append(argument);
        else
            alle.append(QUrl::fromLocalFile(ordner.absoluteFilePath(argument)).toString(QUrl::FullyEncoded));
    }
    return alle;
}

namespace {

/// The local file an address names, or why it names none.
std::variant<QFileInfo, QString> pruefe(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    // A file on this machine: "file://host/..." names another one.
    if (!url.isValid() || !url.isLocalFile() || (!url.host().isEmpty() && url.host() != u"localhost"_s))
        return u"„"_s + adresse + u"“ ist keine Datei auf diesem Rechner."_s;
    const QString pfad = url.path(QUrl::FullyDecoded);
    const QFileInfo datei(pfad);
    if (!datei.isAbsolute())
        return u"„"_s + pfad + u"“ ist kein vollständiger Pfad."_s;
    const std::optional<QString> grund = files::keineDatei(pfad, pfad);
    if (!grund)
        return datei;
    // The command line's bytes that were no UTF-8 arrive as replacement characters: no such name.
    if (pfad.contains(QChar::ReplacementCharacter) && !files::entryExists(pfad))
        return u"Der Name „"_s + pfad + u"“ ist kein gültiges UTF-8; so lässt sich die Datei nicht öffnen."_s;
    return *grund;
}

} // namespace

std::optional<QUrl> Transkriptionsdienst::ersteDatei(const QStringList& adressen)
{
    for (const QString& adresse : adressen) {
        const auto ergebnis = pruefe(adresse);
        if (const auto* datei = std::get_if<QFileInfo>(&ergebnis))
            return QUrl::fromLocalFile(datei->absoluteFilePath());
    }
    return std::nullopt;
}

QString Transkriptionsdienst::abgelehnt(const QStringList& adressen)
{
    QStringList gruende;
    for (const QString& adresse : adressen) {
        const auto ergebnis = pruefe(adresse);
        if (const auto* grund = std::get_if<QString>(&ergebnis))
            gruende.append(*grund);
    }
    return gruende.isEmpty() ? keineDatei() : gruende.join(u'\n');
}

#include "service/Sitzung.h"

#include "core/ConfigStore.h"
#include "core/Files.h"
#include "platform/Schluesselbund.h"
#include "service/Dienstumgebung.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace {

/// Changes of the token file are read, changed and written back whole, one at a time.
QMutex g_dateiSperre;

QString tokenDatei()
{
    return ConfigStore::directory() + u"/session.json"_s;
}

/// The older token file: an object of strings. Anything else counts as an empty object.
QJsonObject leseTokenDatei()
{
    QFile datei(tokenDatei());
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll());
    if (!dokument.isObject())
        return {};
    const QJsonObject objekt = dokument.object();
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        if (!it.value().isString())
            return {};
    }
    return objekt;
}

/// Writes what is left of the token file; a file with nothing left in it goes.
void schreibeTokenDatei(const QJsonObject& objekt)
{
    if (objekt.isEmpty())
        QFile::remove(tokenDatei());
    else
        files::writeAtomically(tokenDatei(), QJsonDocument(objekt).toJson(QJsonDocument::Compact));
}

/// Moves the tokens of the older token file into the keychain. A token the keychain already holds
/// is the newer one and wins. What the keychain does not take stays in the file, to be read from there.
void uebernimmTokenDatei(const Dienstumgebung& umgebung)
{
    if (!umgebung.schluesselbund || !QFile::exists(tokenDatei()))
        return;
    const QMutexLocker sperre(&g_dateiSperre);
    QJsonObject objekt = leseTokenDatei();
    bool geaendert = false;
    for (const QLatin1StringView key : {Sitzung::accessToken, Sitzung::refreshToken}) {
        if (!objekt.contains(key))
            continue;
        const QString wert = objekt.value(key).toString();
        const QString& dienst = umgebung.installation.schluesselbundDienst;
        try {
            if (!wert.isEmpty() && umgebung.schluesselbund->lesen(dienst, key).value_or(QString()).isEmpty())
                umgebung.schluesselbund->schreiben(dienst, key, wert);
        } catch (const SchluesselbundFehler&) {
            continue;
        }
        objekt.remove(key);
        geaendert = true;
    }
    if (geaendert)
        schreibeTokenDatei(objekt);
}

} // namespace

namespace Sitzung {

std::optional<QString> load(QLatin1StringView key)
{
    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    uebernimmTokenDatei(umgebung);
    if (umgebung.schluesselbund) {
        try {
            if (auto wert = umgebung.schluesselbund->lesen(umgebung.installation.schluesselbundDienst, key);
                wert && !wert->isEmpty())
                return wert;
        } catch (const SchluesselbundFehler&) {
            // An unreachable keychain holds nothing we could use; the token file may.
        }
    }
    if (const QString wert = leseTokenDatei().value(key).toString(); !wert.isEmpty())
        return wert;
    return std::nullopt;
}

void save(QLatin1StringView key, const QString& value)
{
    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    uebernimmTokenDatei(umgebung);
    if (!umgebung.schluesselbund)
        throw SchluesselbundFehler(u"Kein Schlüsselbund verfügbar: die Anmeldung kann nicht gespeichert werden."_s);
    if (value.isEmpty())
        umgebung.schluesselbund->loeschen(umgebung.installation.schluesselbundDienst, key);
    else
        umgebung.schluesselbund->schreiben(umgebung.installation.schluesselbundDienst, key, value);

    // A token the keychain could not take over earlier must not outlive this change in the file.
    const QMutexLocker sperre(&g_dateiSperre);
    QJsonObject objekt = leseTokenDatei();
    if (objekt.contains(key)) {
        objekt.remove(key);
        schreibeTokenDatei(objekt);
    }
}

} // namespace Sitzung

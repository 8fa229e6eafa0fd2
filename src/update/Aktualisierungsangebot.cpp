#include "update/Aktualisierungsangebot.h"

#include "service/Installation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sodium.h>

using namespace Qt::StringLiterals;

QByteArray Aktualisierungsangebot::signierterText(const QString& version, qint64 groesse, const QByteArray& sha256Hex)
{
    return "velmora-update\n" + version.toUtf8() + '\n' + QByteArray::number(groesse) + '\n' + sha256Hex + '\n';
}

std::variant<Aktualisierungsangebot, QString> Aktualisierungsangebot::lies(const QByteArray& json, const QByteArray& schluessel)
{
    const QString kaputt = u"Die Update-Information ist unvollständig oder beschädigt."_s;
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return kaputt;
    const QJsonObject objekt = dokument.object();

    const QString versionText = objekt.value("version"_L1).toString();
    static const QRegularExpression versionForm(QRegularExpression::anchoredPattern(u"\\d{1,9}(\\.\\d{1,9}){0,3}"_s));
    const QJsonValue groesseWert = objekt.value("groesse"_L1);
    const QByteArray sha256Hex = objekt.value("sha256"_L1).toString().toLatin1().toLower();
    static const QRegularExpression hexForm(QRegularExpression::anchoredPattern(u"[0-9a-f]{64}"_s));
    const auto signatur = QByteArray::fromBase64Encoding(objekt.value("signatur"_L1).toString().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    const QUrl adresse(objekt.value("adresse"_L1).toString(), QUrl::StrictMode);
    if (!versionForm.match(versionText).hasMatch() || !groesseWert.isDouble()
        || !hexForm.match(QString::fromLatin1(sha256Hex)).hasMatch() || !signatur
        || signatur.decoded.size() != crypto_sign_BYTES)
        return kaputt;
    const double groesse = groesseWert.toDouble();
    if (groesse != std::floor(groesse) || groesse < 1 || groesse > double(hoechstens))
        return u"Die angebotene Version hat eine unmögliche Größe."_s;

    if (schluessel.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return u"Für Updates ist kein gültiger Schlüssel eingerichtet."_s;
    const QByteArray text = signierterText(versionText, qint64(groesse), sha256Hex);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signatur.decoded.constData()),
                                    reinterpret_cast<const unsigned char*>(text.constData()), quint64(text.size()),
                                    reinterpret_cast<const unsigned char*>(schluessel.constData()))
        != 0)
        return u"Die Signatur des Updates stimmt nicht – es wird nicht installiert."_s;
    // Checked after the signature: a signed offer of an unsafe address is still refused.
    if (!Installation::istSicher(adresse) || !adresse.userInfo().isEmpty())
        return u"Das Update liegt an einer unsicheren Adresse."_s;

    Aktualisierungsangebot angebot;
    angebot.version = QVersionNumber::fromString(versionText);
    angebot.adresse = adresse;
    angebot.groesse = qint64(groesse);
    angebot.sha256 = QByteArray::fromHex(sha256Hex);
    return angebot;
}

bool Aktualisierungsangebot::istNeuer(const QString& laufend) const
{
    // "1.0.0.0" is "1.0.0": trailing zero segments name no newer build.
    const QVersionNumber jetzt = QVersionNumber::fromString(laufend).normalized();
    return !version.isNull() && QVersionNumber::compare(version.normalized(), jetzt) > 0;
}

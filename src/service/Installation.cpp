#include "service/Installation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>

using namespace Qt::StringLiterals;

QString Installation::standardPfad()
{
    if (const QString umgebung = qEnvironmentVariable("VELMORA_INSTALLATION"); !umgebung.isEmpty())
        return umgebung;
#ifdef VELMORA_INSTALLATION_INI
    return QStringLiteral(VELMORA_INSTALLATION_INI);
#else
    const QString programm = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return QFileInfo(programm + u"/../share/velmora/installation.ini"_s).absoluteFilePath();
#endif
}

Installation Installation::laden()
{
    return ausDatei(standardPfad());
}

Installation Installation::ausDatei(const QString& pfad)
{
    Installation installation;
    if (!QFileInfo(pfad).isFile())
        return installation;
    const QSettings datei(pfad, QSettings::IniFormat);
    installation.dienstBasis = basisAdresse(datei.value(u"dienst/basis"_s).toString());
    installation.anmeldeBasis = basisAdresse(datei.value(u"anmeldung/basis"_s).toString());
    // Sent as a header field: letters, digits, "_" and "-" only.
    static const QRegularExpression schluesselForm(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_-]{1,200}"_s));
    if (const QString key = datei.value(u"anmeldung/schluessel"_s).toString().trimmed();
        schluesselForm.match(key).hasMatch())
        installation.publishableKey = key;
    if (const QString name = datei.value(u"schluesselbund/dienst"_s).toString().trimmed(); !name.isEmpty())
        installation.schluesselbundDienst = name;
    // A host name alone: letters, digits, dots and hyphens.
    static const QRegularExpression hostForm(QRegularExpression::anchoredPattern(u"[A-Za-z0-9.-]{1,253}"_s));
    if (const QString host = datei.value(u"chat/host"_s).toString().trimmed(); hostForm.match(host).hasMatch())
        installation.chatHost = host.toLower();
    if (const QUrl feed(datei.value(u"aktualisierung/feed"_s).toString().trimmed(), QUrl::StrictMode);
        istSicher(feed) && feed.userInfo().isEmpty())
        installation.aktualisierungFeed = feed;
    const auto schluessel = QByteArray::fromBase64Encoding(datei.value(u"aktualisierung/schluessel"_s).toString().trimmed().toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
    if (schluessel && schluessel.decoded.size() == 32)
        installation.aktualisierungSchluessel = schluessel.decoded;
    return installation;
}

QUrl Installation::basisAdresse(const QString& text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!istSicher(url) || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    QString pfad = url.path();
    while (pfad.endsWith(u'/'))
        pfad.chop(1);
    url.setPath(pfad);
    return url;
}

bool Installation::istSicher(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    if (schema == "https"_L1)
        return true;
    const QHostAddress adresse(url.host());
    const bool loopback = url.host() == "localhost"_L1 || (!adresse.isNull() && adresse.isLoopback());
    return schema == "http"_L1 && loopback;
}

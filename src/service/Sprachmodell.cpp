// The cloud language model, note sharing and the account record.
#include "service/Dienstumgebung.h"
#include "service/Rahmen.h"
#include "service/VelmoraAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VelmoraAPI {

namespace {

QByteArray kompakt(const QJsonObject& objekt)
{
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact);
}

} // namespace

QCoro::Task<QString> llm(QString system, QList<Nachricht> messages, Abbruch abbruch)
{
    QJsonArray liste;
    for (const Nachricht& nachricht : std::as_const(messages))
        liste.append(QJsonObject{{u"role"_s, nachricht.role}, {u"content"_s, nachricht.content}});
    const QJsonObject inhalt{{u"system"_s, system}, {u"messages"_s, liste}};
    const Rahmen::Anfrage anfrage{
        "POST", u"/api/llm"_s, 60s, "application/json", kompakt(inhalt), Rahmen::Anfrage::textHoechstens};
    const QByteArray antwort = co_await Rahmen::aufrufen(anfrage, abbruch);
    const QJsonValue text = Rahmen::jsonObjekt(antwort).value("text"_L1);
    if (!text.isString())
        throw APIError::parse();
    co_return text.toString().trimmed();
}

QCoro::Task<QString> llm(QString system, QList<Nachricht> messages)
{
    return llm(std::move(system), std::move(messages), Abbruch());
}

QCoro::Task<Freigabe> notizTeilen(QString titel, QString zusammenfassung, QString mitschrift, QDateTime datum, int tage)
{
    const QJsonObject inhalt{
        {u"title"_s, titel},
        {u"summary"_s, zusammenfassung},
        {u"transcript"_s, mitschrift},
        {u"date"_s, datum.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s)},
        {u"days"_s, tage},
    };
    const Rahmen::Anfrage anfrage{"POST", u"/api/notiz/teilen"_s, 30s, "application/json", kompakt(inhalt)};
    const Abbruch nie;
    const QByteArray antwort = co_await Rahmen::aufrufen(anfrage, nie);
    const QJsonValue url = Rahmen::jsonObjekt(antwort).value("url"_L1);
    if (!url.isString())
        throw APIError::parse();
    // The link is shown and opened: only a secure address with a host, and a token to withdraw it by.
    const QUrl link(url.toString(), QUrl::StrictMode);
    const QString token = link.path().section(u'/', -1);
    if (!Installation::istSicher(link) || token.isEmpty())
        throw APIError::parse();
    co_return Freigabe{link, token};
}

QCoro::Task<void> notizFreigabeZuruecknehmen(QString token)
{
    const QJsonObject inhalt{{u"token"_s, token}};
    const Rahmen::Anfrage anfrage{"POST", u"/api/notiz/zuruecknehmen"_s, 20s, "application/json", kompakt(inhalt)};
    const Abbruch nie;
    co_await Rahmen::aufrufen(anfrage, nie);
}

QCoro::Task<Kontostand> kontostand(Abbruch abbruch)
{
    const Rahmen::Anfrage anfrage{"GET", u"/api/me"_s, 20s, {}, {}};
    const QByteArray antwort = co_await Rahmen::aufrufen(anfrage, abbruch);
    co_return Kontostand::ausJson(Rahmen::jsonObjekt(antwort));
}

QCoro::Task<Kontostand> kontostand()
{
    return kontostand(Abbruch());
}

QUrl webSeite(const QString& pfad)
{
    QUrl url = Dienstumgebung::aktuell().installation.dienstBasis;
    if (!url.isEmpty())
        url.setPath(url.path() + pfad);
    return url;
}

QUrl upgradeSeite()
{
    return webSeite(u"/upgrade"_s);
}

} // namespace VelmoraAPI

#include "service/Rahmen.h"

#include "service/APIError.h"
#include "service/Dienstumgebung.h"
#include "service/Netz.h"
#include "service/Sitzung.h"
#include "service/UrlFehler.h"
#include "service/VelmoraAPI.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VelmoraAPI::Rahmen {

namespace {

/// An access token other than `abgelehnt`: the one another call's refresh stored meanwhile, or
/// the result of the shared refresh.
QCoro::Task<QString> frischesToken(QString abgelehnt, Abbruch abbruch)
{
    if (const QString gespeichert = (co_await Sitzung::laden(Sitzung::accessToken)).value_or(QString());
        !gespeichert.isEmpty() && gespeichert != abgelehnt)
        co_return gespeichert;
    co_return co_await geteilterRefresh(abbruch);
}

QCoro::Task<NetzAntwort> einmalSenden(const Anfrage& anfrage, const QString& token, const Abbruch& abbruch)
{
    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    QUrl url = umgebung.installation.dienstBasis;
    if (!url.isEmpty())
        url.setPath(url.path() + anfrage.pfad);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!anfrage.contentType.isEmpty())
        request.setRawHeader("Content-Type", anfrage.contentType);
    co_return co_await Netz::senden(request, anfrage.methode, anfrage.inhalt, anfrage.zeitlimit, abbruch);
}

/// Sends at most three times: again after 502, 503, 504 and passing network failures, pausing
/// 0.7 s and then 1.4 s.
QCoro::Task<NetzAntwort> mitWiederholung(const Anfrage& anfrage, QString token, Abbruch abbruch)
{
    const auto pause = Dienstumgebung::aktuell().pause;
    for (int versuch = 1;; ++versuch) {
        std::exception_ptr fehler;
        try {
            NetzAntwort antwort = co_await einmalSenden(anfrage, token, abbruch);
            const bool gateway = antwort.status == 502 || antwort.status == 503 || antwort.status == 504;
            if (!gateway || versuch > 2)
                co_return antwort;
        } catch (const UrlFehler& urlFehler) {
            if (!urlFehler.voruebergehend() || versuch > 2)
                throw;
        }
        const std::chrono::milliseconds dauer = versuch * 700ms;
        co_await pause(dauer, abbruch);
    }
}

} // namespace

QCoro::Task<QByteArray> aufrufen(Anfrage anfrage, Abbruch abbruch)
{
    abbruch.pruefen();
    // Without the service's address nothing can be sent, signed in or not: that is said first.
    if (Dienstumgebung::aktuell().installation.dienstBasis.isEmpty())
        throw UrlFehler(UrlFehler::ungueltigeAdresse);
    // The tokens are in memory once the keychain has been read: a stored access token also means "signed in".
    QString token = (co_await Sitzung::laden(Sitzung::accessToken)).value_or(QString());
    if (token.isEmpty()) {
        if (!co_await Sitzung::laden(Sitzung::refreshToken))
            throw APIError::notSignedIn();
        token = co_await frischesToken(token, abbruch);
    }

    NetzAntwort antwort = co_await mitWiederholung(anfrage, token, abbruch);
    if (antwort.status == 401) {
        token = co_await frischesToken(token, abbruch);
        antwort = co_await mitWiederholung(anfrage, token, abbruch);
    }

    if (antwort.status == 402) {
        const QJsonDocument dokument = QJsonDocument::fromJson(antwort.inhalt);
        const QJsonValue link = dokument.object().value("upgradeUrl"_L1);
        throw APIError::limitReached(link.isString() ? std::optional(link.toString()) : std::nullopt);
    }
    if (antwort.status >= 200 && antwort.status <= 299)
        co_return antwort.inhalt;
    throw APIError::http(antwort.status, utf8OderLeer(antwort.inhalt));
}

QJsonObject jsonObjekt(const QByteArray& inhalt)
{
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt);
    if (!dokument.isObject())
        throw APIError::parse();
    return dokument.object();
}

QString utf8OderLeer(const QByteArray& inhalt)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(inhalt);
    return decoder.hasError() ? QString() : text;
}

} // namespace VelmoraAPI::Rahmen

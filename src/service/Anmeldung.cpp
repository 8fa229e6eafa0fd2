// Sign-in by e-mail code, the tokens, and signing out.
#include "core/UserDefaults.h"
#include "service/Dienstumgebung.h"
#include "service/Netz.h"
#include "service/Rahmen.h"
#include "service/Sitzung.h"
#include "service/VelmoraAPI.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VelmoraAPI {

namespace {

/// One call of the sign-in service: POST with the publishable key, sent once, no bearer token.
QCoro::Task<NetzAntwort> anmeldeAufruf(QString pfad, QJsonObject inhalt)
{
    const Installation installation = Dienstumgebung::aktuell().installation;
    QUrl url = installation.anmeldeBasis;
    if (!url.isEmpty()) {
        const qsizetype frage = pfad.indexOf(u'?');
        url.setPath(url.path() + pfad.left(frage));
        if (frage >= 0)
            url.setQuery(pfad.mid(frage + 1));
    }
    QNetworkRequest request(url);
    request.setRawHeader("apikey", installation.publishableKey.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    const QByteArray methode = "POST";
    const QByteArray bytes = QJsonDocument(inhalt).toJson(QJsonDocument::Compact);
    const Abbruch nie;
    co_return co_await Netz::senden(request, methode, bytes, 60s, nie);
}

/// The status check of the code request and the verification.
void pruefe(const NetzAntwort& antwort)
{
    if (antwort.status < 200 || antwort.status > 299)
        throw APIError::http(antwort.status, Rahmen::utf8OderLeer(antwort.inhalt));
}

/// Stores what a token reply holds: the access token, the refresh token when it sent one, and the
/// account e-mail when it named it. Nothing is stored from a reply without an access token.
void speichereSitzung(const QByteArray& inhalt)
{
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt);
    if (!dokument.isObject())
        throw APIError::parse();
    const QJsonObject antwort = dokument.object();
    const QJsonValue access = antwort.value("access_token"_L1);
    if (!access.isString())
        throw APIError::parse();

    Sitzung::save(Sitzung::accessToken, access.toString());
    if (const QJsonValue refresh = antwort.value("refresh_token"_L1); refresh.isString())
        Sitzung::save(Sitzung::refreshToken, refresh.toString());
    if (const QJsonValue email = antwort.value("user"_L1).toObject().value("email"_L1); email.isString())
        UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, email.toString());
}

/// The characters of a typed code that are numbers in the Unicode sense, in their order.
QString ziffernVon(const QString& code)
{
    QString ziffern;
    for (const char32_t zeichen : code.toUcs4()) {
        if (QChar::isNumber(zeichen))
            ziffern += QString::fromUcs4(&zeichen, 1);
    }
    return ziffern;
}

} // namespace

bool isSignedIn()
{
    return Sitzung::load(Sitzung::refreshToken).has_value() || Sitzung::load(Sitzung::accessToken).has_value();
}

QCoro::Task<void> requestCode(QString email)
{
    const QJsonObject inhalt{{u"email"_s, email}, {u"create_user"_s, true}};
    const QString pfad = u"/auth/v1/otp"_s;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt);
    pruefe(antwort);
}

QCoro::Task<void> verifyCode(QString email, QString code)
{
    const QJsonObject inhalt{{u"type"_s, u"email"_s}, {u"email"_s, email}, {u"token"_s, ziffernVon(code)}};
    const QString pfad = u"/auth/v1/verify"_s;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt);
    pruefe(antwort);
    speichereSitzung(antwort.inhalt);
}

QCoro::Task<QString> refresh()
{
    if (!Sitzung::load(Sitzung::refreshToken))
        throw APIError::notSignedIn();
    const QJsonObject inhalt{{u"refresh_token"_s, Sitzung::load(Sitzung::refreshToken).value_or(QString())}};
    const QString pfad = u"/auth/v1/token?grant_type=refresh_token"_s;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt);

    if (antwort.status == 200) {
        speichereSitzung(antwort.inhalt);
        co_return Sitzung::load(Sitzung::accessToken).value_or(QString());
    }
    // Only a refused refresh token ends the sign-in; a busy or failing service keeps the tokens.
    if (antwort.status == 400 || antwort.status == 401 || antwort.status == 403) {
        try {
            signOut();
        } catch (const Fehler&) {
            // The tokens are refused either way; the next call meets the same refusal.
        }
        throw APIError::notSignedIn();
    }
    throw APIError::http(antwort.status, Rahmen::utf8OderLeer(antwort.inhalt));
}

void signOut()
{
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, QString());
    std::exception_ptr fehler;
    for (const QLatin1StringView key : {Sitzung::accessToken, Sitzung::refreshToken}) {
        try {
            Sitzung::save(key, QString());
        } catch (...) {
            if (!fehler)
                fehler = std::current_exception();
        }
    }
    if (fehler)
        std::rethrow_exception(fehler);
}

} // namespace VelmoraAPI

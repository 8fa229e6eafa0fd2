// Sign-in by e-mail code, the tokens, and signing out.
#include "core/UserDefaults.h"
#include "core/Wecker.h"
#include "service/Dienstumgebung.h"
#include "service/Netz.h"
#include "service/Rahmen.h"
#include "service/Sitzung.h"
#include "service/VelmoraAPI.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace VelmoraAPI {

namespace {

/// One call of the sign-in service: POST with the publishable key, sent once, no bearer token.
QCoro::Task<NetzAntwort> anmeldeAufruf(QString pfad, QJsonObject inhalt, Abbruch abbruch)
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
    const Netz::Grenzen grenzen{.leerlauf = Netz::skaliert(60s)};
    co_return co_await Netz::senden(request, methode, bytes, grenzen, abbruch);
}

/// The status check of the code request and the verification.
void pruefe(const NetzAntwort& antwort)
{
    if (antwort.status < 200 || antwort.status > 299)
        throw APIError::http(antwort.status, Rahmen::utf8OderLeer(antwort.inhalt));
}

/// Stores what a token reply holds: the refresh token when it sent one, the access token, and the
/// account e-mail when it named it; returns the access token. Nothing is stored from a reply without
/// an access token, nor after a sign-out since `abmeldungen` (then `notSignedIn` is thrown). The
/// refresh token goes first: should the second write fail, the next call's refresh still holds the
/// token the service now expects.
QCoro::Task<QString> speichereSitzung(QByteArray inhalt, quint64 abmeldungen)
{
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt);
    if (!dokument.isObject())
        throw APIError::parse();
    const QJsonObject antwort = dokument.object();
    const QJsonValue access = antwort.value("access_token"_L1);
    if (!access.isString())
        throw APIError::parse();

    if (const QJsonValue refresh = antwort.value("refresh_token"_L1); refresh.isString())
        co_await Sitzung::speichern(Sitzung::refreshToken, refresh.toString(), abmeldungen);
    co_await Sitzung::speichern(Sitzung::accessToken, access.toString(), abmeldungen);
    if (const QJsonValue email = antwort.value("user"_L1).toObject().value("email"_L1); email.isString())
        UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, email.toString());
    co_return access.toString();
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

/// One exchange of the refresh token. Only a refusal of the refresh token (400, 401, 403) ends the
/// sign-in; a busy or failing service keeps the tokens and its error is thrown. An answer that
/// comes after a sign-out is dropped.
QCoro::Task<QString> refreshEinmal(Abbruch abbruch)
{
    const quint64 abmeldungen = Sitzung::abmeldungen();
    const std::optional<QString> refreshToken = co_await Sitzung::laden(Sitzung::refreshToken);
    if (!refreshToken)
        throw APIError::notSignedIn();
    const QJsonObject inhalt{{u"refresh_token"_s, *refreshToken}};
    const QString pfad = u"/auth/v1/token?grant_type=refresh_token"_s;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt, abbruch);
    if (Sitzung::abmeldungen() != abmeldungen)
        throw APIError::notSignedIn();

    if (antwort.status == 200)
        co_return co_await speichereSitzung(antwort.inhalt, abmeldungen);
    if (antwort.status == 400 || antwort.status == 401 || antwort.status == 403) {
        try {
            co_await Sitzung::vergessen();
        } catch (const Fehler&) {
            // The tokens are refused either way and already gone from memory; the keychain's
            // failure is the sign-out's to report.
        }
        throw APIError::notSignedIn();
    }
    throw APIError::http(antwort.status, Rahmen::utf8OderLeer(antwort.inhalt));
}

/// The refresh in flight, which every caller that comes meanwhile waits for: the refresh token is
/// exchanged once, however many calls meet an expired token at the same time. A sign-out cancels
/// it. Main thread only.
struct LaufenderRefresh {
    struct Wartender {
        Wecker wecker;
        QObject kontext; ///< ends the wake-up on cancellation with the waiter
    };

    bool fertig = false;
    QString token;
    std::exception_ptr fehler;
    QList<std::shared_ptr<Wartender>> wartende;
    Abbruch abbruch;
};

std::shared_ptr<LaufenderRefresh> g_laufenderRefresh;

QCoro::Task<void> fuehreRefreshAus(std::shared_ptr<LaufenderRefresh> lauf)
{
    try {
        lauf->token = co_await refreshEinmal(lauf->abbruch);
    } catch (const Abgebrochen&) {
        // Only a sign-out cancels the refresh.
        lauf->fehler = std::make_exception_ptr(APIError::notSignedIn());
    } catch (...) {
        lauf->fehler = std::current_exception();
    }
    lauf->fertig = true;
    if (g_laufenderRefresh == lauf)
        g_laufenderRefresh.reset();
    for (const auto& wartender : std::as_const(lauf->wartende))
        wartender->wecker.wecken();
}

} // namespace

namespace Rahmen {

QCoro::Task<QString> geteilterRefresh(Abbruch abbruch)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    abbruch.pruefen();
    std::shared_ptr<LaufenderRefresh> lauf = g_laufenderRefresh;
    if (!lauf) {
        lauf = std::make_shared<LaufenderRefresh>();
        g_laufenderRefresh = lauf;
        fuehreRefreshAus(lauf); // runs on its own and wakes every waiter
    }
    if (!lauf->fertig) {
        // The wait ends with the refresh or with this caller's cancellation; the refresh goes on for the others.
        const auto wartender = std::make_shared<LaufenderRefresh::Wartender>();
        lauf->wartende.append(wartender);
        const auto verbindung = abbruch.beiAbbruch(&wartender->kontext, [w = wartender.get()] { w->wecker.wecken(); });
        co_await wartender->wecker;
        QObject::disconnect(verbindung);
    }
    if (!lauf->fertig)
        throw Abgebrochen();
    if (lauf->fehler)
        std::rethrow_exception(lauf->fehler);
    // A copy: QCoro moves from an lvalue handed to co_return, and every waiting call reads this token.
    co_return QString(lauf->token);
}

} // namespace Rahmen

bool isSignedIn()
{
    Sitzung::vorladen();
    return Sitzung::angemeldet();
}

QCoro::Task<void> requestCode(QString email)
{
    const QJsonObject inhalt{{u"email"_s, email}, {u"create_user"_s, true}};
    const QString pfad = u"/auth/v1/otp"_s;
    const Abbruch nie;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt, nie);
    pruefe(antwort);
}

QCoro::Task<void> verifyCode(QString email, QString code)
{
    const quint64 abmeldungen = Sitzung::abmeldungen();
    const QJsonObject inhalt{{u"type"_s, u"email"_s}, {u"email"_s, email}, {u"token"_s, ziffernVon(code)}};
    const QString pfad = u"/auth/v1/verify"_s;
    const Abbruch nie;
    const NetzAntwort antwort = co_await anmeldeAufruf(pfad, inhalt, nie);
    pruefe(antwort);
    co_await speichereSitzung(antwort.inhalt, abmeldungen);
}

QCoro::Task<QString> refresh()
{
    const Abbruch nie;
    co_return co_await Rahmen::geteilterRefresh(nie);
}

QCoro::Task<void> signOut()
{
    // A refresh under way would sign the user in again with its answer.
    if (const std::shared_ptr<LaufenderRefresh> lauf = std::exchange(g_laufenderRefresh, nullptr))
        lauf->abbruch.ausloesen();
    // The address goes with the last stored token: while one remains, the account is still this one.
    co_await Sitzung::vergessen();
}

} // namespace VelmoraAPI

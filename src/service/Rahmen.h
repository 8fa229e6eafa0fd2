#pragma once

#include "core/Abbruch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QString>

#include <chrono>

/// The frame every web-service call goes through; used by the request kinds only.
namespace VelmoraAPI::Rahmen {

/// One request kind: method, path, time-out, content type, the body sent on every attempt and the
/// largest reply it may get.
struct Anfrage {
    QByteArray methode;
    QString pfad;
    std::chrono::milliseconds zeitlimit; ///< the longest pause without data
    QByteArray contentType;              ///< empty: no "Content-Type"
    QByteArray inhalt;
    qint64 hoechstens = jsonHoechstens;

    /// The largest JSON answer of a call that returns a record.
    static constexpr qint64 jsonHoechstens = 4 << 20;
    /// The largest answer that carries a text: a transcript, a language model's answer.
    static constexpr qint64 textHoechstens = 16 << 20;
};

/// Sends the request with the stored access token (refreshed when it is missing or answered 401,
/// once) and returns the body of a 2xx reply; a 402 is `limitReached`, any other status `http`.
/// Passing failures are sent again, twice at most, but a request that timed out only once more;
/// all attempts of one call together take at most twice the request's time-out.
QCoro::Task<QByteArray> aufrufen(Anfrage anfrage, Abbruch abbruch);

/// The refresh in flight, or a new one: the refresh token is exchanged once for every caller that
/// meets an expired token meanwhile. The caller's cancellation ends its own wait only.
QCoro::Task<QString> geteilterRefresh(Abbruch abbruch);

/// The JSON object of a reply body, or `APIError::parse`.
QJsonObject jsonObjekt(const QByteArray& inhalt);

/// The body as UTF-8 text; empty when it is not valid UTF-8.
QString utf8OderLeer(const QByteArray& inhalt);

} // namespace VelmoraAPI::Rahmen

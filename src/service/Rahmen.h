#pragma once

#include "core/Abbruch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QString>

#include <chrono>

/// The frame every web-service call goes through; used by the request kinds only.
namespace VelmoraAPI::Rahmen {

/// One request kind: method, path, time-out, content type and the body sent on every attempt.
struct Anfrage {
    QByteArray methode;
    QString pfad;
    std::chrono::milliseconds zeitlimit;
    QByteArray contentType; ///< empty: no "Content-Type"
    QByteArray inhalt;
};

/// Sends the request with the stored access token (refreshed when it is missing or answered 401,
/// once) and returns the body of a 2xx reply; a 402 is `limitReached`, any other status `http`.
QCoro::Task<QByteArray> aufrufen(Anfrage anfrage, Abbruch abbruch);

/// The refresh in flight, or a new one: the refresh token is exchanged once for every caller that
/// meets an expired token meanwhile. The caller's cancellation ends its own wait only.
QCoro::Task<QString> geteilterRefresh(Abbruch abbruch);

/// The JSON object of a reply body, or `APIError::parse`.
QJsonObject jsonObjekt(const QByteArray& inhalt);

/// The body as UTF-8 text; empty when it is not valid UTF-8.
QString utf8OderLeer(const QByteArray& inhalt);

} // namespace VelmoraAPI::Rahmen

#pragma once

#include "core/Abbruch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>

#include <chrono>

class QNetworkAccessManager;

/// One reply as the transport received it.
struct NetzAntwort {
    int status = 0; ///< the HTTP status
    QByteArray inhalt;
};

/// The one network connection of the service client: a long-lived QNetworkAccessManager on the
/// main thread, used by every web-service and sign-in call. A request never follows a redirect to
/// another origin (its token must not go there). Transport failures are thrown as `UrlFehler`,
/// a cancelled request as `Abgebrochen`.
namespace Netz {

/// Sends one request and waits for the whole reply. `leerlauf` is the longest pause without data
/// before the request times out (-1001); a whole transfer may take at most 600 s. Call it on the
/// main thread.
QCoro::Task<NetzAntwort> senden(QNetworkRequest anfrage, QByteArray methode, QByteArray inhalt,
                                std::chrono::milliseconds leerlauf, Abbruch abbruch);

/// The manager behind `senden`, made on first use and kept for the whole run.
QNetworkAccessManager* manager();

} // namespace Netz

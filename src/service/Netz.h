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

/// The bounds of one request, as real durations (the Part's time-outs go through `skaliert`).
struct Grenzen {
    /// The longest pause without data before the request times out (-1001).
    std::chrono::milliseconds leerlauf;
    /// The longest the whole transfer may take (at most 600 s made real) before it times out. Both
    /// count from the moment the request is on its way: a request waiting for a connection to its
    /// host has not begun.
    std::chrono::milliseconds gesamt = std::chrono::milliseconds::max();
    /// The largest reply body; a larger one fails as soon as its size shows (-1103).
    qint64 hoechstens = 4 << 20;
};

/// Sends one request and waits for the whole reply, within `grenzen`. Call it on the main thread.
QCoro::Task<NetzAntwort> senden(QNetworkRequest anfrage, QByteArray methode, QByteArray inhalt, Grenzen grenzen,
                                Abbruch abbruch);

/// `dauer` as the environment scales network time-outs (tests make them short).
std::chrono::milliseconds skaliert(std::chrono::milliseconds dauer);

/// The manager behind `senden`, made on first use and kept for the whole run.
QNetworkAccessManager* manager();

} // namespace Netz

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

/// One request as the peer received it.
struct PeerAnfrage {
    QByteArray methode;                ///< "GET", "POST", ...
    QString ziel;                      ///< path with query, as sent: "/auth/v1/token?grant_type=refresh_token"
    QMap<QByteArray, QByteArray> kopf; ///< header fields, names in lower case
    QByteArray inhalt;                 ///< the body, byte for byte

    /// The path without the query.
    QString pfad() const;
    /// A header's value, empty when it was not sent; `name` in any case.
    QByteArray kopfWert(const QByteArray& name) const;
};

/// How the peer answers one request.
struct PeerAntwort {
    enum class Art {
        normal,          ///< status, headers and body, after `verzoegerung`
        keineAntwort,    ///< read the request and never answer (the connection stays open)
        mittenAbbrechen, ///< send the status line, headers and half the body, then close the connection
        zurueckhalten,   ///< keep the request open until the test calls `freigeben`
        schliessen,      ///< read the request, then close the connection without a byte of answer
        tropfend,        ///< status, headers and the body in four parts, `verzoegerung` apart, the first at once
        endlos,          ///< send the status line and headers, then body bytes without end, 64 KiB a millisecond
        rinnend,         ///< send the status line and headers, then one body byte every `verzoegerung`, without end
    };

    int status = 200;
    QByteArray inhalt;
    QList<std::pair<QByteArray, QByteArray>> kopf; ///< extra header fields ("Content-Length" is added)
    std::chrono::milliseconds verzoegerung{0};
    Art art = Art::normal;

    /// A JSON answer: the body with "Content-Type: application/json".
    static PeerAntwort json(int status, const QByteArray& inhalt);
    /// A body of bytes with no type named, as a file server sends a download.
    static PeerAntwort roh(int status, const QByteArray& inhalt);
    static PeerAntwort mit(Art art);
    /// The recognition's or the language model's answer: {"text": `text`}.
    static PeerAntwort text(const QString& text);
};

/// The loopback web-service peer of the tests: an HTTP/1.1 server on 127.0.0.1, port 0, that
/// records every request and answers as each test scripts it. It serves both the web service
/// ("/api/...") and the authentication service ("/auth/v1/..."), so one peer can stand for both
/// base addresses. Everything runs on the thread that made it, through its event loop.
class WebPeer : public QObject
{
    Q_OBJECT
public:
    WebPeer();
    ~WebPeer() override;

    /// "http://127.0.0.1:<port>"
    QUrl basis() const;

    /// Queues one answer for requests to `ziel`. `ziel` is a path ("/api/llm"), matched against the
    /// request's path, or a path with query, matched against the whole target. Queued answers are
    /// used in order; when a target's queue is empty its standing answer is used.
    void antworte(const QString& ziel, PeerAntwort antwort);
    /// Sets the standing answer for `ziel` (replacing the built-in one).
    void antworteImmer(const QString& ziel, PeerAntwort antwort);
    /// Sets the standing answer for `ziel` as a function of the request.
    void antworteMit(const QString& ziel, std::function<PeerAntwort(const PeerAnfrage&)> antwort);

    /// Every request received so far, in order of arrival; or only those to `ziel` (matched as above).
    QList<PeerAnfrage> anfragen() const;
    QList<PeerAnfrage> anfragen(const QString& ziel) const;
    /// Forgets the recorded requests.
    void vergiss();

    /// Requests kept open by `Art::zurueckhalten`, in order of arrival.
    QList<PeerAnfrage> zurueckgehaltene() const;
    /// Answers the held request at `index` of `zurueckgehaltene()` and removes it from that list.
    void freigeben(int index, PeerAntwort antwort);
    /// The most requests that were held open at the same time.
    int hoechstensGleichzeitigGehalten() const;

    /// Runs the event loop until `anzahl` requests in all have arrived, or `grenze` has passed.
    bool warteAufAnfragen(int anzahl, std::chrono::milliseconds grenze = std::chrono::seconds(60));
    /// Runs the event loop until `anzahl` requests are held, or `grenze` has passed.
    bool warteAufGehaltene(int anzahl, std::chrono::milliseconds grenze = std::chrono::seconds(60));

Q_SIGNALS:
    void angefragt(const PeerAnfrage& anfrage);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

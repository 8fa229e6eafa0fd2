#include "support/WebPeer.h"

#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;
using Art = PeerAntwort::Art;

namespace {

// A request head or chunk-size line longer than this is a broken client, not something to wait for.
constexpr qsizetype kopfGrenze = 64 * 1024;
constexpr qlonglong inhaltGrenze = qlonglong(1) << 31;

bool passt(const QString& schluessel, const PeerAnfrage& anfrage)
{
    return schluessel.contains(u'?') ? anfrage.ziel == schluessel : anfrage.pfad() == schluessel;
}

bool hatToken(const QByteArray& liste, const QByteArray& token)
{
    const auto teile = liste.split(',');
    return std::any_of(teile.cbegin(), teile.cend(),
                       [&](const QByteArray& teil) { return teil.trimmed().toLower() == token; });
}

QByteArray grund(int status)
{
    switch (status) {
    case 200:
        return "OK"_ba;
    case 201:
        return "Created"_ba;
    case 202:
        return "Accepted"_ba;
    case 204:
        return "No Content"_ba;
    case 301:
        return "Moved Permanently"_ba;
    case 302:
        return "Found"_ba;
    case 304:
        return "Not Modified"_ba;
    case 400:
        return "Bad Request"_ba;
    case 401:
        return "Unauthorized"_ba;
    case 402:
        return "Payment Required"_ba;
    case 403:
        return "Forbidden"_ba;
    case 404:
        return "Not Found"_ba;
    case 405:
        return "Method Not Allowed"_ba;
    case 408:
        return "Request Timeout"_ba;
    case 409:
        return "Conflict"_ba;
    case 410:
        return "Gone"_ba;
    case 413:
        return "Content Too Large"_ba;
    case 415:
        return "Unsupported Media Type"_ba;
    case 422:
        return "Unprocessable Content"_ba;
    case 429:
        return "Too Many Requests"_ba;
    case 500:
        return "Internal Server Error"_ba;
    case 502:
        return "Bad Gateway"_ba;
    case 503:
        return "Service Unavailable"_ba;
    case 504:
        return "Gateway Timeout"_ba;
    }
    if (status >= 500)
        return "Server Error"_ba;
    if (status >= 400)
        return "Client Error"_ba;
    if (status >= 300)
        return "Redirection"_ba;
    return "OK"_ba;
}

QByteArray kompakt(const QJsonObject& objekt)
{
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact);
}

} // namespace

QString PeerAnfrage::pfad() const
{
    const auto frage = ziel.indexOf(u'?');
    return frage < 0 ? ziel : ziel.left(frage);
}

QByteArray PeerAnfrage::kopfWert(const QByteArray& name) const
{
    return kopf.value(name.toLower());
}

PeerAntwort PeerAntwort::roh(int status, const QByteArray& inhalt)
{
    PeerAntwort antwort;
    antwort.status = status;
    antwort.inhalt = inhalt;
    return antwort;
}

PeerAntwort PeerAntwort::json(int status, const QByteArray& inhalt)
{
    PeerAntwort antwort;
    antwort.status = status;
    antwort.inhalt = inhalt;
    antwort.kopf.append({"Content-Type"_ba, "application/json"_ba});
    return antwort;
}

PeerAntwort PeerAntwort::text(const QString& text)
{
    return json(200, kompakt({{u"text"_s, text}}));
}

PeerAntwort PeerAntwort::mit(Art art)
{
    PeerAntwort antwort;
    antwort.art = art;
    return antwort;
}

struct WebPeer::Impl {
    /// A request of one connection whose answer has not been written yet. Answers leave in the
    /// order the requests came, as HTTP/1.1 demands of one connection.
    struct Ausstehend {
        quint64 nummer = 0;
        bool ohneInhalt = false; ///< HEAD: headers only
        bool schliessen = false; ///< the client asked to close after this one
        std::optional<PeerAntwort> antwort;
    };

    struct Verbindung {
        quint64 id = 0;
        QTcpSocket* socket = nullptr;
        QByteArray puffer;
        std::optional<PeerAnfrage> teil; ///< head read, body still arriving
        qsizetype laenge = 0;
        bool chunked = false;
        bool teilSchliesst = false;
        bool liestNichtsMehr = false; ///< after "Connection: close" or a malformed request
        bool zu = false;
        std::deque<Ausstehend> offen;
    };

    struct Gehalten {
        PeerAnfrage anfrage;
        quint64 verbindung = 0;
        quint64 nummer = 0;
    };

    enum class Stand { fehlt, fertig, kaputt };

    WebPeer* q = nullptr;
    std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>();
    std::map<quint64, std::shared_ptr<Verbindung>> verbindungen;
    quint64 naechsteVerbindung = 1;
    quint64 naechsteNummer = 1;

    QList<PeerAnfrage> aufgezeichnet;
    QHash<QString, QList<PeerAntwort>> warteschlangen;
    QHash<QString, std::function<PeerAntwort(const PeerAnfrage&)>> stehend;
    QList<Gehalten> gehalten;
    int hoechstens = 0;
    int erneuerungen = 1;

    std::shared_ptr<Verbindung> finde(quint64 id) const
    {
        const auto it = verbindungen.find(id);
        return it == verbindungen.end() ? nullptr : it->second;
    }

    void nimmAn(QTcpSocket* socket)
    {
        auto v = std::make_shared<Verbindung>();
        v->id = naechsteVerbindung++;
        v->socket = socket;
        verbindungen.emplace(v->id, v);
        const auto id = v->id;
        QObject::connect(socket, &QTcpSocket::readyRead, q, [this, id] { lies(id); });
        QObject::connect(socket, &QTcpSocket::disconnected, q, [this, id] { entferne(id); });
        if (socket->bytesAvailable() > 0)
            lies(id);
    }

    void entferne(quint64 id)
    {
        const auto v = finde(id);
        if (!v)
            return;
        v->zu = true;
        // Requests still held stay listed; releasing one later simply finds no connection.
        v->socket->disconnect(q);
        v->socket->deleteLater();
        verbindungen.erase(id);
    }

    void lies(quint64 id)
    {
        const auto v = finde(id);
        if (!v || v->zu)
            return;
        const auto daten = v->socket->readAll();
        if (v->liestNichtsMehr)
            return;
        v->puffer += daten;
        zerlege(v);
    }

    // `v` is held by value: a slot on `angefragt` may run the event loop and drop the connection.
    void zerlege(const std::shared_ptr<Verbindung>& v)
    {
        while (!v->zu && !v->liestNichtsMehr) {
            if (!v->teil) {
                const auto kopfEnde = v->puffer.indexOf("\r\n\r\n");
                if (kopfEnde < 0) {
                    if (v->puffer.size() > kopfGrenze)
                        lehneAb(*v);
                    return;
                }
                const bool gelesen = leseKopf(*v, v->puffer.left(kopfEnde));
                v->puffer.remove(0, kopfEnde + 4);
                if (!gelesen) {
                    lehneAb(*v);
                    return;
                }
            }
            if (v->chunked) {
                const auto stand = leseStuecke(*v);
                if (stand == Stand::fehlt)
                    return;
                if (stand == Stand::kaputt) {
                    lehneAb(*v);
                    return;
                }
            } else {
                if (v->puffer.size() < v->laenge)
                    return;
                v->teil->inhalt = v->puffer.left(v->laenge);
                v->puffer.remove(0, v->laenge);
            }
            PeerAnfrage anfrage = std::move(*v->teil);
            v->teil.reset();
            nimmEntgegen(v, std::move(anfrage));
        }
    }

    bool leseKopf(Verbindung& v, const QByteArray& block)
    {
        auto zeilen = block.split('\n');
        for (auto& zeile : zeilen) {
            if (zeile.endsWith('\r'))
                zeile.chop(1);
        }
        const auto teile = zeilen.takeFirst().split(' ');
        if (teile.size() != 3 || teile[0].isEmpty() || teile[1].isEmpty() || !teile[2].startsWith("HTTP/1."))
            return false;

        PeerAnfrage anfrage;
        anfrage.methode = teile[0];
        QByteArray ziel = teile[1];
        // Absolute form, as sent through a proxy: keep only path and query.
        if (ziel.startsWith("http://") || ziel.startsWith("https://")) {
            const auto pfadAnfang = ziel.indexOf('/', ziel.indexOf("://") + 3);
            ziel = pfadAnfang < 0 ? "/"_ba : ziel.mid(pfadAnfang);
        }
        anfrage.ziel = QString::fromUtf8(ziel);

        for (const auto& zeile : std::as_const(zeilen)) {
            const auto doppelpunkt = zeile.indexOf(':');
            if (doppelpunkt <= 0)
                return false;
            const auto name = zeile.left(doppelpunkt).trimmed().toLower();
            const auto wert = zeile.mid(doppelpunkt + 1).trimmed();
            auto& feld = anfrage.kopf[name];
            feld = feld.isEmpty() ? wert : feld + ", " + wert;
        }

        v.chunked = false;
        v.laenge = 0;
        const auto kodierung = anfrage.kopfWert("transfer-encoding"_ba);
        if (!kodierung.isEmpty()) {
            // Only "chunked" as the last coding tells where the body ends.
            if (kodierung.split(',').last().trimmed().toLower() != "chunked")
                return false;
            v.chunked = true;
        } else if (const auto laenge = anfrage.kopfWert("content-length"_ba); !laenge.isEmpty()) {
            bool ok = false;
            const auto n = laenge.toLongLong(&ok);
            if (!ok || n < 0 || n > inhaltGrenze)
                return false;
            v.laenge = n;
        }

        const auto verbindung = anfrage.kopfWert("connection"_ba);
        v.teilSchliesst = teile[2] == "HTTP/1.0" ? !hatToken(verbindung, "keep-alive") : hatToken(verbindung, "close");
        v.teil = std::move(anfrage);
        return true;
    }

    // Takes every complete chunk from the buffer into the body.
    Stand leseStuecke(Verbindung& v)
    {
        for (;;) {
            const auto zeilenEnde = v.puffer.indexOf("\r\n");
            if (zeilenEnde < 0)
                return v.puffer.size() > kopfGrenze ? Stand::kaputt : Stand::fehlt;
            auto groesse = v.puffer.left(zeilenEnde);
            if (const auto erweiterung = groesse.indexOf(';'); erweiterung >= 0)
                groesse.truncate(erweiterung);
            bool ok = false;
            const auto n = groesse.trimmed().toLongLong(&ok, 16);
            if (!ok || n < 0 || n > inhaltGrenze)
                return Stand::kaputt;

            const auto anfang = zeilenEnde + 2;
            if (n == 0) {
                // Trailer fields, if any, end with an empty line.
                if (v.puffer.mid(anfang, 2) == "\r\n") {
                    v.puffer.remove(0, anfang + 2);
                    return Stand::fertig;
                }
                const auto trailerEnde = v.puffer.indexOf("\r\n\r\n", anfang);
                if (trailerEnde < 0)
                    return v.puffer.size() > kopfGrenze ? Stand::kaputt : Stand::fehlt;
                v.puffer.remove(0, trailerEnde + 4);
                return Stand::fertig;
            }
            if (v.puffer.size() < anfang + n + 2)
                return Stand::fehlt;
            if (v.puffer.mid(anfang + n, 2) != "\r\n")
                return Stand::kaputt;
            v.teil->inhalt += v.puffer.mid(anfang, n);
            v.puffer.remove(0, anfang + n + 2);
        }
    }

    // A malformed request is answered after those before it, and ends the connection.
    void lehneAb(Verbindung& v)
    {
        v.liestNichtsMehr = true;
        v.teil.reset();
        Ausstehend fehler;
        fehler.nummer = naechsteNummer++;
        fehler.schliessen = true;
        fehler.antwort = PeerAntwort::json(400, R"({"error":"bad request"})"_ba);
        v.offen.push_back(std::move(fehler));
        pumpe(v.id);
    }

    void nimmEntgegen(const std::shared_ptr<Verbindung>& v, PeerAnfrage anfrage)
    {
        Ausstehend ausstehend;
        ausstehend.nummer = naechsteNummer++;
        ausstehend.ohneInhalt = anfrage.methode == "HEAD";
        ausstehend.schliessen = v->teilSchliesst;
        if (ausstehend.schliessen)
            v->liestNichtsMehr = true;
        const auto nummer = ausstehend.nummer;
        v->offen.push_back(std::move(ausstehend));

        aufgezeichnet.append(anfrage);
        setze(v->id, nummer, anfrage, waehle(anfrage));
        // Last, so a waiting loop sees the request already recorded (and held, if so).
        Q_EMIT q->angefragt(anfrage);
    }

    PeerAntwort waehle(const PeerAnfrage& anfrage)
    {
        const QString schluessel[] = {anfrage.ziel, anfrage.pfad()};
        for (const auto& s : schluessel) {
            const auto it = warteschlangen.find(s);
            if (it != warteschlangen.end() && !it->isEmpty())
                return it->takeFirst();
        }
        for (const auto& s : schluessel) {
            if (const auto it = stehend.constFind(s); it != stehend.constEnd()) {
                // A copy: the function may replace itself through antworteImmer.
                const auto antwort = it.value();
                return antwort(anfrage);
            }
        }
        return eingebaut(anfrage);
    }

    // What the service does when a test scripts nothing.
    PeerAntwort eingebaut(const PeerAnfrage& anfrage)
    {
        const auto pfad = anfrage.pfad();
        if (anfrage.methode == "GET" && pfad == u"/api/me") {
            return PeerAntwort::json(
                200, R"({"allowed":true,"email":"test@example.org","name":"Test","tier":"free","usedWords":0})"_ba);
        }
        if (anfrage.methode != "POST")
            return nichtGefunden();

        if (pfad == u"/auth/v1/otp" || pfad == u"/api/notiz/zuruecknehmen")
            return PeerAntwort::json(200, "{}"_ba);
        if (pfad == u"/auth/v1/verify") {
            const auto email = QJsonDocument::fromJson(anfrage.inhalt).object().value(u"email"_s);
            return PeerAntwort::json(200, kompakt({{u"access_token"_s, u"zugang-1"_s},
                                                   {u"refresh_token"_s, u"erneuerung-1"_s},
                                                   {u"token_type"_s, u"bearer"_s},
                                                   {u"user"_s, QJsonObject{{u"email"_s, email}}}}));
        }
        if (pfad == u"/auth/v1/token"
            && QUrlQuery(anfrage.ziel.mid(pfad.size() + 1)).queryItemValue(u"grant_type"_s) == u"refresh_token") {
            const auto n = QString::number(++erneuerungen);
            return PeerAntwort::json(
                200, kompakt({{u"access_token"_s, u"zugang-"_s + n}, {u"refresh_token"_s, u"erneuerung-"_s + n}}));
        }
        if (pfad == u"/api/transcribe")
            return PeerAntwort::json(200, R"({"text":"Hallo Welt"})"_ba);
        if (pfad == u"/api/llm")
            return PeerAntwort::json(200, R"({"text":"Antwort"})"_ba);
        if (pfad == u"/api/notiz/teilen") {
            const auto url = q->basis().toString() + u"/n/"_s + neuesToken();
            return PeerAntwort::json(200, kompakt({{u"url"_s, url}}));
        }
        return nichtGefunden();
    }

    static PeerAntwort nichtGefunden() { return PeerAntwort::json(404, R"({"error":"not found"})"_ba); }

    static QString neuesToken()
    {
        quint32 zufall[4];
        QRandomGenerator::global()->fillRange(zufall);
        const auto bytes = QByteArray(reinterpret_cast<const char*>(zufall), sizeof zufall);
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    }

    void setze(quint64 verbindung, quint64 nummer, const PeerAnfrage& anfrage, PeerAntwort antwort)
    {
        switch (antwort.art) {
        case Art::zurueckhalten:
            gehalten.append({anfrage, verbindung, nummer});
            hoechstens = std::max(hoechstens, int(gehalten.size()));
            return;
        case Art::keineAntwort:
            return;
        case Art::schliessen:
            if (const auto v = finde(verbindung)) {
                v->zu = true;
                v->socket->disconnectFromHost();
            }
            return;
        case Art::endlos:
        case Art::rinnend:
            if (const auto v = finde(verbindung))
                sendeEndlos(v, antwort.art == Art::rinnend ? antwort.verzoegerung : std::chrono::milliseconds(-1));
            return;
        case Art::normal:
        case Art::mittenAbbrechen:
        case Art::tropfend:
            break;
        }
        if (antwort.verzoegerung > std::chrono::milliseconds::zero() && antwort.art != Art::tropfend) {
            const auto verzoegerung = antwort.verzoegerung;
            QTimer::singleShot(verzoegerung, q, [this, verbindung, nummer, antwort = std::move(antwort)] {
                bereit(verbindung, nummer, antwort);
            });
            return;
        }
        bereit(verbindung, nummer, std::move(antwort));
    }

    /// A body without end, until the client goes: 64 KiB each millisecond once the last has left, or
    /// one byte every `takt` (when it is not negative).
    void sendeEndlos(const std::shared_ptr<Verbindung>& v, std::chrono::milliseconds takt)
    {
        v->zu = true;
        // No length: the body ends when the connection does, which is never.
        v->socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"text\":\"");
        QTcpSocket* socket = v->socket;
        if (takt >= std::chrono::milliseconds::zero()) {
            auto* uhr = new QTimer(socket);
            QObject::connect(uhr, &QTimer::timeout, socket, [socket] { socket->write("a"); });
            uhr->start(takt);
            return;
        }
        // In steps with pauses between them: a sender that never lets the client's socket run empty
        // keeps Qt's network thread reading it for good, and that thread then never gets to the
        // client's next request. A real service on the other side of a network is never that quick.
        const QByteArray stueck(64 << 10, 'a');
        auto* uhr = new QTimer(socket);
        QObject::connect(uhr, &QTimer::timeout, socket, [socket, stueck] {
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < stueck.size())
                socket->write(stueck);
        });
        uhr->start(1);
    }

    void bereit(quint64 id, quint64 nummer, PeerAntwort antwort)
    {
        const auto v = finde(id);
        if (!v)
            return; // the client has gone
        const auto it = std::find_if(v->offen.begin(), v->offen.end(),
                                     [nummer](const Ausstehend& a) { return a.nummer == nummer; });
        if (it == v->offen.end())
            return;
        it->antwort = std::move(antwort);
        pumpe(id);
    }

    void pumpe(quint64 id)
    {
        const auto v = finde(id);
        while (v && !v->zu && !v->offen.empty() && v->offen.front().antwort) {
            const auto ausstehend = std::move(v->offen.front());
            v->offen.pop_front();
            sende(*v, ausstehend);
        }
    }

    void sende(Verbindung& v, const Ausstehend& ausstehend)
    {
        const auto& antwort = *ausstehend.antwort;
        const bool abbrechen = antwort.art == Art::mittenAbbrechen;
        auto inhalt = antwort.inhalt;
        // Cutting needs at least two bytes, so that at least one arrives and at least one is missing.
        if (abbrechen && inhalt.size() < 2)
            inhalt.append(2 - inhalt.size(), ' ');

        QByteArray kopf = "HTTP/1.1 " + QByteArray::number(antwort.status) + ' ' + grund(antwort.status) + "\r\n";
        bool eigeneLaenge = false;
        bool eigeneVerbindung = false;
        for (const auto& [name, wert] : antwort.kopf) {
            kopf += name + ": " + wert + "\r\n";
            eigeneLaenge |= name.toLower() == "content-length";
            eigeneVerbindung |= name.toLower() == "connection";
        }
        if (!eigeneLaenge)
            kopf += "Content-Length: " + QByteArray::number(inhalt.size()) + "\r\n";
        // A cut answer announces keep-alive: to the client the drop is unexpected.
        if (!eigeneVerbindung)
            kopf += ausstehend.schliessen ? "Connection: close\r\n"_ba : "Connection: keep-alive\r\n"_ba;
        kopf += "\r\n";

        v.socket->write(kopf);
        if (antwort.art == Art::tropfend && !ausstehend.ohneInhalt) {
            // The rest follows part by part; the client waits for it before it sends another request here.
            const qsizetype teil = (inhalt.size() + 3) / 4;
            v.socket->write(inhalt.left(teil));
            for (int i = 1; i < 4; ++i) {
                QTimer::singleShot(antwort.verzoegerung * i, v.socket,
                                   [socket = v.socket, stueck = inhalt.mid(i * teil, teil)] { socket->write(stueck); });
            }
        } else if (!ausstehend.ohneInhalt) {
            v.socket->write(abbrechen ? inhalt.left(inhalt.size() / 2) : inhalt);
        }
        if (abbrechen || ausstehend.schliessen) {
            v.zu = true;
            // Sends what is buffered first, then closes; `disconnected` removes the connection.
            v.socket->disconnectFromHost();
        }
    }

    bool warteBis(const std::function<bool()>& erfuellt, std::chrono::milliseconds grenze)
    {
        if (erfuellt())
            return true;
        QEventLoop schleife;
        QTimer uhr;
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
        QObject::connect(q, &WebPeer::angefragt, &schleife, [&] {
            if (erfuellt())
                schleife.quit();
        });
        uhr.start(grenze);
        schleife.exec();
        return erfuellt();
    }
};

WebPeer::WebPeer()
    : d(std::make_unique<Impl>())
{
    d->q = this;
    connect(d->server.get(), &QTcpServer::newConnection, this, [this] {
        while (auto* socket = d->server->nextPendingConnection())
            d->nimmAn(socket);
    });
    if (!d->server->listen(QHostAddress::LocalHost, 0))
        qWarning("WebPeer: cannot listen on 127.0.0.1: %s", qPrintable(d->server->errorString()));
}

WebPeer::~WebPeer()
{
    // Sockets go before the Impl their slots point into; clients still waiting see the connection drop.
    d->server->disconnect(this);
    d->server->close();
    const auto sockets = d->server->findChildren<QTcpSocket*>();
    for (auto* socket : sockets) {
        socket->disconnect(this);
        socket->abort();
    }
    d->verbindungen.clear();
    d->server.reset(); // deletes the sockets, its children
}

QUrl WebPeer::basis() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(d->server->serverPort());
    return url;
}

void WebPeer::antworte(const QString& ziel, PeerAntwort antwort)
{
    d->warteschlangen[ziel].append(std::move(antwort));
}

void WebPeer::antworteImmer(const QString& ziel, PeerAntwort antwort)
{
    d->stehend.insert(ziel, [antwort = std::move(antwort)](const PeerAnfrage&) { return antwort; });
}

void WebPeer::antworteMit(const QString& ziel, std::function<PeerAntwort(const PeerAnfrage&)> antwort)
{
    d->stehend.insert(ziel, std::move(antwort));
}

QList<PeerAnfrage> WebPeer::anfragen() const
{
    return d->aufgezeichnet;
}

QList<PeerAnfrage> WebPeer::anfragen(const QString& ziel) const
{
    QList<PeerAnfrage> passende;
    for (const auto& anfrage : std::as_const(d->aufgezeichnet)) {
        if (passt(ziel, anfrage))
            passende.append(anfrage);
    }
    return passende;
}

void WebPeer::vergiss()
{
    d->aufgezeichnet.clear();
}

QList<PeerAnfrage> WebPeer::zurueckgehaltene() const
{
    QList<PeerAnfrage> liste;
    for (const auto& g : std::as_const(d->gehalten))
        liste.append(g.anfrage);
    return liste;
}

void WebPeer::freigeben(int index, PeerAntwort antwort)
{
    if (index < 0 || index >= d->gehalten.size()) {
        qWarning("WebPeer::freigeben: no held request at %d (%d held)", index, int(d->gehalten.size()));
        return;
    }
    const auto g = d->gehalten.takeAt(index);
    d->setze(g.verbindung, g.nummer, g.anfrage, std::move(antwort));
}

int WebPeer::hoechstensGleichzeitigGehalten() const
{
    return d->hoechstens;
}

bool WebPeer::warteAufAnfragen(int anzahl, std::chrono::milliseconds grenze)
{
    return d->warteBis([this, anzahl] { return d->aufgezeichnet.size() >= anzahl; }, grenze);
}

bool WebPeer::warteAufGehaltene(int anzahl, std::chrono::milliseconds grenze)
{
    return d->warteBis([this, anzahl] { return d->gehalten.size() >= anzahl; }, grenze);
}

// The loopback peer itself, driven by a real QNetworkAccessManager (and a raw socket where the
// manager would hide what the peer does with the bytes).
#include "support/WebPeer.h"
#include "support/QtPrinters.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Art = PeerAntwort::Art;

namespace {

struct Ergebnis {
    QNetworkReply::NetworkError fehler = QNetworkReply::NoError;
    int status = 0;
    QByteArray grund;
    QByteArray inhaltsart;
    QByteArray inhalt;

    QJsonObject json() const { return QJsonDocument::fromJson(inhalt).object(); }
};

// Waits for the reply to finish, then frees it.
Ergebnis abwarten(QNetworkReply* roh)
{
    const std::unique_ptr<QNetworkReply> reply(roh);
    if (!reply->isFinished()) {
        QSignalSpy fertig(reply.get(), &QNetworkReply::finished);
        fertig.wait(10000);
    }
    Ergebnis e;
    e.fehler = reply->isFinished() ? reply->error() : QNetworkReply::TimeoutError;
    e.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    e.grund = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    e.inhaltsart = reply->rawHeader("Content-Type"_ba);
    if (reply->isOpen())
        e.inhalt = reply->readAll();
    return e;
}

class WebPeerTest : public ::testing::Test
{
protected:
    QNetworkRequest anfrage(const QString& ziel) const
    {
        QNetworkRequest r(QUrl(peer.basis().toString() + ziel));
        r.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        return r;
    }
    QNetworkReply* starte(const QByteArray& methode, const QString& ziel, const QByteArray& inhalt = {})
    {
        return methode == "GET" ? netz.get(anfrage(ziel)) : netz.sendCustomRequest(anfrage(ziel), methode, inhalt);
    }
    Ergebnis post(const QString& ziel, const QByteArray& inhalt = "{}"_ba)
    {
        return abwarten(starte("POST"_ba, ziel, inhalt));
    }
    Ergebnis get(const QString& ziel) { return abwarten(starte("GET"_ba, ziel)); }

    WebPeer peer;
    QNetworkAccessManager netz;
};

TEST_F(WebPeerTest, AnswersAsScriptedAndRecordsTheRequestAsSent)
{
    peer.antworteImmer(u"/api/echo"_s, PeerAntwort::json(201, R"({"ok":true})"_ba));
    // Bytes that a text conversion would mangle: UTF-8, a NUL, a lone high byte.
    const QByteArray inhalt = "Grüße\0\xff{}"_ba;
    auto r = anfrage(u"/api/echo?a=1&b=zwei"_s);
    r.setRawHeader("X-Probe-Feld"_ba, "Wert mit Leerzeichen"_ba);

    const auto e = abwarten(netz.post(r, inhalt));

    EXPECT_EQ(e.fehler, QNetworkReply::NoError);
    EXPECT_EQ(e.status, 201);
    EXPECT_EQ(e.grund, "Created"_ba);
    EXPECT_EQ(e.inhaltsart, "application/json"_ba);
    EXPECT_EQ(e.inhalt, R"({"ok":true})"_ba);

    const auto anfragen = peer.anfragen();
    ASSERT_EQ(anfragen.size(), 1);
    const auto& a = anfragen.first();
    EXPECT_EQ(a.methode, "POST"_ba);
    EXPECT_EQ(a.ziel, u"/api/echo?a=1&b=zwei"_s);
    EXPECT_EQ(a.pfad(), u"/api/echo"_s);
    EXPECT_TRUE(a.kopf.contains("x-probe-feld"_ba));
    EXPECT_EQ(a.kopfWert("X-PROBE-FELD"_ba), "Wert mit Leerzeichen"_ba);
    EXPECT_EQ(a.kopfWert("content-length"_ba), QByteArray::number(inhalt.size()));
    EXPECT_EQ(a.inhalt, inhalt);
}

TEST_F(WebPeerTest, UsesQueuedAnswersInOrderThenTheStandingOne)
{
    auto verzoegert = PeerAntwort::json(500, R"({"n":1})"_ba);
    verzoegert.verzoegerung = 1ms;
    peer.antworte(u"/api/llm"_s, verzoegert);
    peer.antworte(u"/api/llm"_s, PeerAntwort::json(429, R"({"n":2})"_ba));

    const auto erste = post(u"/api/llm"_s);
    const auto zweite = post(u"/api/llm?modell=klein"_s); // a path key matches any query
    const auto eingebaut = post(u"/api/llm"_s);
    peer.antworteImmer(u"/api/llm"_s, PeerAntwort::json(200, R"({"n":"immer"})"_ba));
    const auto stehend1 = post(u"/api/llm"_s);
    const auto stehend2 = post(u"/api/llm"_s);

    EXPECT_EQ(erste.status, 500);
    EXPECT_EQ(erste.inhalt, R"({"n":1})"_ba);
    EXPECT_EQ(zweite.status, 429);
    EXPECT_EQ(zweite.grund, "Too Many Requests"_ba);
    EXPECT_EQ(zweite.inhalt, R"({"n":2})"_ba);
    EXPECT_EQ(eingebaut.status, 200);
    EXPECT_EQ(eingebaut.json().value(u"text"_s).toString(), u"Antwort"_s);
    EXPECT_EQ(stehend1.inhalt, R"({"n":"immer"})"_ba);
    EXPECT_EQ(stehend2.inhalt, R"({"n":"immer"})"_ba);
}

TEST_F(WebPeerTest, KeyWithQueryMatchesOnlyThatWholeTarget)
{
    peer.antworte(u"/api/llm?modell=gross"_s, PeerAntwort::json(200, R"({"text":"gross"})"_ba));
    peer.antworteImmer(u"/api/me?teil=1"_s, PeerAntwort::json(503, R"({"error":"busy"})"_ba));

    EXPECT_EQ(post(u"/api/llm"_s).json().value(u"text"_s), u"Antwort"_s);
    EXPECT_EQ(post(u"/api/llm?modell=klein"_s).json().value(u"text"_s), u"Antwort"_s);
    EXPECT_EQ(post(u"/api/llm?modell=gross"_s).json().value(u"text"_s), u"gross"_s);
    EXPECT_EQ(get(u"/api/me?teil=1"_s).status, 503);
    EXPECT_EQ(get(u"/api/me"_s).status, 200);

    EXPECT_EQ(peer.anfragen(u"/api/llm"_s).size(), 3);
    EXPECT_EQ(peer.anfragen(u"/api/llm?modell=gross"_s).size(), 1);
}

TEST_F(WebPeerTest, ServesTheBuiltInServiceWhenNothingIsScripted)
{
    struct Fall {
        QByteArray methode;
        QString ziel;
        int status;
        QByteArray json;
    };
    const Fall faelle[] = {
        {"POST"_ba, u"/auth/v1/otp"_s, 200, "{}"_ba},
        {"POST"_ba, u"/api/transcribe"_s, 200, R"({"text":"Hallo Welt"})"_ba},
        {"POST"_ba, u"/api/llm"_s, 200, R"({"text":"Antwort"})"_ba},
        {"GET"_ba, u"/api/me"_s, 200,
         R"({"email":"test@example.org","name":"Test","tier":"free","allowed":true,"usedWords":0})"_ba},
        {"POST"_ba, u"/api/notiz/zuruecknehmen"_s, 200, "{}"_ba},
        {"GET"_ba, u"/api/llm"_s, 404, R"({"error":"not found"})"_ba},
        {"POST"_ba, u"/api/unbekannt"_s, 404, R"({"error":"not found"})"_ba},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.methode.toStdString() + ' ' + fall.ziel.toStdString());
        const auto e = abwarten(starte(fall.methode, fall.ziel, "{}"_ba));
        EXPECT_EQ(e.status, fall.status);
        EXPECT_EQ(e.inhaltsart, "application/json"_ba);
        EXPECT_EQ(QJsonDocument::fromJson(e.inhalt), QJsonDocument::fromJson(fall.json)) << e.inhalt.toStdString();
    }
}

TEST_F(WebPeerTest, BuiltInSignInEchoesTheEmailAndCountsRefreshes)
{
    const auto anmeldung = post(u"/auth/v1/verify"_s, R"({"email":"anna@example.de","token":"123456"})"_ba).json();
    EXPECT_EQ(anmeldung.value(u"access_token"_s), u"zugang-1"_s);
    EXPECT_EQ(anmeldung.value(u"refresh_token"_s), u"erneuerung-1"_s);
    EXPECT_EQ(anmeldung.value(u"token_type"_s), u"bearer"_s);
    EXPECT_EQ(anmeldung.value(u"user"_s).toObject().value(u"email"_s), u"anna@example.de"_s);

    for (const int n : {2, 3, 4}) {
        const auto erneuert = post(u"/auth/v1/token?grant_type=refresh_token"_s).json();
        EXPECT_EQ(erneuert.value(u"access_token"_s), u"zugang-%1"_s.arg(n));
        EXPECT_EQ(erneuert.value(u"refresh_token"_s), u"erneuerung-%1"_s.arg(n));
    }
}

TEST_F(WebPeerTest, BuiltInSharingHandsOutANewAddressEachTime)
{
    const auto erste = post(u"/api/notiz/teilen"_s).json().value(u"url"_s).toString();
    const auto zweite = post(u"/api/notiz/teilen"_s).json().value(u"url"_s).toString();
    const auto anfang = peer.basis().toString() + u"/n/"_s;
    EXPECT_TRUE(erste.startsWith(anfang)) << erste.toStdString();
    EXPECT_TRUE(zweite.startsWith(anfang)) << zweite.toStdString();
    EXPECT_GT(erste.size(), anfang.size());
    EXPECT_NE(erste, zweite);
}

TEST_F(WebPeerTest, AnswersRequestsOneAfterAnotherOnOneManager)
{
    const auto erste = post(u"/api/llm"_s, "eins"_ba);
    const auto zweite = post(u"/api/transcribe"_s, "zwei, etwas länger"_ba);
    EXPECT_EQ(erste.json().value(u"text"_s), u"Antwort"_s);
    EXPECT_EQ(zweite.json().value(u"text"_s), u"Hallo Welt"_s);
    const auto anfragen = peer.anfragen();
    ASSERT_EQ(anfragen.size(), 2);
    EXPECT_EQ(anfragen[0].inhalt, "eins"_ba);
    EXPECT_EQ(anfragen[1].inhalt, "zwei, etwas länger"_ba);
}

// One answer (head and Content-Length body) from the socket; empty when none came in time.
QByteArray leseAntwort(QTcpSocket& socket, QByteArray& puffer)
{
    for (;;) {
        if (const auto kopfEnde = puffer.indexOf("\r\n\r\n"); kopfEnde >= 0) {
            qsizetype laenge = 0;
            for (const auto& zeile : puffer.left(kopfEnde).split('\n')) {
                if (zeile.toLower().startsWith("content-length:"))
                    laenge = zeile.mid(15).trimmed().toLongLong();
            }
            if (puffer.size() >= kopfEnde + 4 + laenge) {
                const auto antwort = puffer.left(kopfEnde + 4 + laenge);
                puffer.remove(0, antwort.size());
                return antwort;
            }
        }
        if (socket.bytesAvailable() == 0) {
            QSignalSpy gelesen(&socket, &QTcpSocket::readyRead);
            if (!gelesen.wait(5000))
                return {};
        }
        puffer += socket.readAll();
    }
}

TEST_F(WebPeerTest, ReadsRequestsArrivingInSlicesOnOneKeptConnection)
{
    peer.antworteMit(u"/api/echo"_s, [](const PeerAnfrage& a) {
        PeerAntwort antwort;
        antwort.inhalt = "echo:" + a.inhalt;
        return antwort;
    });
    const QByteArray erste = "POST /api/echo?nr=1 HTTP/1.1\r\nHost: peer\r\nContent-Length: 5\r\n\r\nHallo"_ba;
    const QByteArray zweite =
        "POST /api/echo HTTP/1.1\r\nHost: peer\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWelt\r\n3;x=1\r\n!!!\r\n0\r\n\r\n"_ba;
    const auto alles = erste + zweite;
    // Cuts inside the request line, the blank line after the head, the body, a chunk-size line and
    // the last chunk; the second request follows the first without waiting for its answer.
    const qsizetype schnitte[] = {3,
                                  erste.indexOf("\r\n\r\n") + 3,
                                  erste.size() - 2,
                                  erste.size() + zweite.indexOf("3;") + 1,
                                  alles.size() - 3,
                                  alles.size()};

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, peer.basis().port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    qsizetype bisher = 0;
    for (const auto schnitt : schnitte) {
        socket.write(alles.mid(bisher, schnitt - bisher));
        socket.flush();
        bisher = schnitt;
        const int vollstaendig = schnitt >= alles.size() ? 2 : schnitt >= erste.size() ? 1 : 0;
        ASSERT_TRUE(peer.warteAufAnfragen(vollstaendig));
        if (vollstaendig < 2) {
            EXPECT_FALSE(peer.warteAufAnfragen(vollstaendig + 1, 30ms)) << "recorded before complete at " << schnitt;
        }
    }

    QByteArray puffer;
    const auto antwort1 = leseAntwort(socket, puffer);
    const auto antwort2 = leseAntwort(socket, puffer);
    EXPECT_TRUE(antwort1.startsWith("HTTP/1.1 200 OK\r\n")) << antwort1.toStdString();
    EXPECT_TRUE(antwort1.contains("\r\nConnection: keep-alive\r\n")) << antwort1.toStdString();
    EXPECT_TRUE(antwort1.endsWith("\r\n\r\necho:Hallo")) << antwort1.toStdString();
    EXPECT_TRUE(antwort2.endsWith("\r\n\r\necho:Welt!!!")) << antwort2.toStdString();
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);

    const auto anfragen = peer.anfragen();
    ASSERT_EQ(anfragen.size(), 2);
    EXPECT_EQ(anfragen[0].ziel, u"/api/echo?nr=1"_s);
    EXPECT_EQ(anfragen[0].inhalt, "Hallo"_ba);
    EXPECT_EQ(anfragen[1].kopfWert("transfer-encoding"_ba), "chunked"_ba);
    EXPECT_EQ(anfragen[1].inhalt, "Welt!!!"_ba);
}

TEST_F(WebPeerTest, CutAnswerReachesTheClientAsALostConnection)
{
    // An empty body is padded so that something can still be cut.
    for (const auto& inhalt : {QByteArray(), R"({"text":"Hallo Welt, ein ganzer Satz"})"_ba}) {
        SCOPED_TRACE(inhalt.toStdString());
        peer.vergiss();
        auto antwort = PeerAntwort::json(200, inhalt);
        antwort.art = Art::mittenAbbrechen;
        peer.antworte(u"/api/transcribe"_s, antwort);

        const auto e = post(u"/api/transcribe"_s, "audio"_ba);

        EXPECT_NE(e.fehler, QNetworkReply::NoError);
        EXPECT_NE(e.inhalt, inhalt);
        // Headers had arrived, so the manager must not have sent it again (and got the built-in answer).
        EXPECT_EQ(peer.anfragen(u"/api/transcribe"_s).size(), 1);
    }
    EXPECT_EQ(post(u"/api/transcribe"_s).json().value(u"text"_s), u"Hallo Welt"_s);
}

TEST_F(WebPeerTest, HeldRequestsWaitUntilEachIsReleased)
{
    peer.antworteImmer(u"/api/llm"_s, PeerAntwort::mit(Art::zurueckhalten));
    std::vector<QNetworkReply*> replies;
    for (int i = 0; i < 3; ++i)
        replies.push_back(starte("POST"_ba, u"/api/llm"_s, "anfrage-" + QByteArray::number(i)));

    ASSERT_TRUE(peer.warteAufGehaltene(3));
    EXPECT_EQ(peer.hoechstensGleichzeitigGehalten(), 3);
    for (auto* reply : replies)
        EXPECT_FALSE(reply->isFinished());

    // Arrival order over three connections is not the order of sending: answer by the held body.
    const auto gehalten = peer.zurueckgehaltene();
    ASSERT_EQ(gehalten.size(), 3);
    const auto replyFuer = [&](const PeerAnfrage& a) { return replies[a.inhalt.back() - '0']; };

    peer.freigeben(2, PeerAntwort::json(200, "antwort-auf-" + gehalten[2].inhalt));
    auto* freigegeben = replyFuer(gehalten[2]);
    QSignalSpy fertig(freigegeben, &QNetworkReply::finished);
    ASSERT_TRUE(freigegeben->isFinished() || fertig.wait(10000));
    for (auto* reply : replies)
        EXPECT_EQ(reply->isFinished(), reply == freigegeben);

    peer.freigeben(1, PeerAntwort::json(200, "antwort-auf-" + gehalten[1].inhalt));
    peer.freigeben(0, PeerAntwort::json(200, "antwort-auf-" + gehalten[0].inhalt));
    EXPECT_TRUE(peer.zurueckgehaltene().isEmpty());

    for (int i = 0; i < 3; ++i) {
        const auto e = abwarten(replies[i]);
        EXPECT_EQ(e.fehler, QNetworkReply::NoError);
        EXPECT_EQ(e.inhalt, "antwort-auf-anfrage-" + QByteArray::number(i));
    }
    EXPECT_EQ(peer.hoechstensGleichzeitigGehalten(), 3);
}

TEST_F(WebPeerTest, SilentAnswerLeavesTheClientWaitingUntilItGivesUp)
{
    peer.antworte(u"/api/me"_s, PeerAntwort::mit(Art::keineAntwort));
    auto r = anfrage(u"/api/me"_s);
    r.setTransferTimeout(200);

    const auto e = abwarten(netz.get(r));

    EXPECT_NE(e.fehler, QNetworkReply::NoError);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(peer.anfragen().size(), 1);
    EXPECT_EQ(get(u"/api/me"_s).status, 200);
}

TEST_F(WebPeerTest, DelayedAnswerDoesNotHoldUpOthers)
{
    auto langsam = PeerAntwort::json(200, R"({"text":"spaet"})"_ba);
    langsam.verzoegerung = 30s; // never waited out: the test ends before it
    peer.antworte(u"/api/llm"_s, langsam);

    const std::unique_ptr<QNetworkReply> spaet(starte("POST"_ba, u"/api/llm"_s, "{}"_ba));
    // The slow one is in first, so a peer that sat out the delay would answer it first.
    ASSERT_TRUE(peer.warteAufAnfragen(1));
    const auto schnell = get(u"/api/me"_s);

    EXPECT_EQ(schnell.status, 200);
    EXPECT_FALSE(spaet->isFinished());
}

TEST(WebPeerEnde, GoesAwayCleanlyWhileAClientWaits)
{
    QNetworkAccessManager netz;
    auto peer = std::make_unique<WebPeer>();
    peer->antworteImmer(u"/api/me"_s, PeerAntwort::mit(Art::keineAntwort));
    auto* reply = netz.get(QNetworkRequest(QUrl(peer->basis().toString() + u"/api/me"_s)));
    ASSERT_TRUE(peer->warteAufAnfragen(1));
    EXPECT_FALSE(peer->warteAufAnfragen(2, 20ms));

    peer.reset();

    EXPECT_NE(abwarten(reply).fehler, QNetworkReply::NoError);
}

} // namespace

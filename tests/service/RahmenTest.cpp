#include "service/DienstTest.h"

#include <QElapsedTimer>
#include "service/Rahmen.h"
#include "service/UrlFehler.h"
#include "service/VelmoraAPI.h"
#include "support/EndloserSender.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString llmPfad = u"/api/llm"_s;
const QString refreshZiel = u"/auth/v1/token?grant_type=refresh_token"_s;

auto frage()
{
    return VelmoraAPI::llm(u"System"_s, {{u"user"_s, u"Hallo"_s}});
}

} // namespace

TEST_F(DienstTest, WithoutTokensNothingIsSent)
{
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
    EXPECT_EQ(ausgang.beschreibung(), u"Nicht angemeldet (Einstellungen → Konto)"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DienstTest, GatewayErrorsAreSentAgainAfterTheFixedPauses)
{
    using P = PeerAntwort;
    const struct {
        QList<PeerAntwort> antworten;
        qsizetype sendungen;
        QList<std::chrono::milliseconds> pausen;
        int status; // of the error; 0: success
    } faelle[] = {
        {{P::json(503, "{}"), P::json(503, "{}"), P::json(200, R"({"text":"ok"})")}, 3, {700ms, 1400ms}, 0},
        {{P::json(502, "{}"), P::json(200, R"({"text":"ok"})")}, 2, {700ms}, 0},
        {{P::json(504, "a"), P::json(503, "b"), P::json(502, "c")}, 3, {700ms, 1400ms}, 502},
        {{P::json(500, "{}")}, 1, {}, 500},
        {{P::json(501, "{}")}, 1, {}, 501},
        {{P::json(404, "{}")}, 1, {}, 404},
        {{P::json(429, "{}")}, 1, {}, 429},
    };
    anmelden();
    for (const auto& fall : faelle) {
        m_peer.vergiss();
        m_pausen.clear();
        for (const auto& antwort : fall.antworten)
            m_peer.antworte(llmPfad, antwort);

        const auto ausgang = warte(frage());
        EXPECT_EQ(m_peer.anfragen(llmPfad).size(), fall.sendungen) << fall.status;
        EXPECT_EQ(m_pausen, fall.pausen) << fall.status;
        if (fall.status == 0) {
            EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
        } else {
            const auto* fehler = ausgang.fehlerAls<APIError>();
            ASSERT_NE(fehler, nullptr) << fall.status;
            EXPECT_EQ(fehler->art(), APIError::Art::http);
            EXPECT_EQ(fehler->status(), fall.status);
        }
    }
}

TEST_F(DienstTest, PassingNetworkFailuresAreSentAgainAndThenThrownAsTheyAre)
{
    anmelden();
    // The connection breaks off in the middle of every answer.
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::mittenAbbrechen));
    const auto verloren = warte(frage());
    ASSERT_NE(verloren.fehlerAls<UrlFehler>(), nullptr) << verloren.beschreibung().toStdString();
    EXPECT_EQ(verloren.fehlerAls<UrlFehler>()->code(), UrlFehler::verbindungVerloren);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 3);
    EXPECT_EQ(m_pausen, (QList{700ms, 1400ms}));

    // No answer at all: the request times out (time-outs made short for the test), and is sent
    // again once only.
    m_peer.vergiss();
    m_pausen.clear();
    umgebungAendern([](Dienstumgebung& u) { u.zeitlimitFaktor = 0.004; });
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::keineAntwort));
    const auto stumm = warte(frage());
    ASSERT_NE(stumm.fehlerAls<UrlFehler>(), nullptr) << stumm.beschreibung().toStdString();
    EXPECT_EQ(stumm.fehlerAls<UrlFehler>()->code(), UrlFehler::zeitUeberschritten);
    EXPECT_EQ(stumm.beschreibung(), u"Zeitüberschreitung bei der Anforderung."_s);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 2);
    EXPECT_EQ(m_pausen, (QList{700ms}));
}

TEST_F(DienstTest, APeerThatTricklesEndsTheCallWithinTwiceItsTimeOut)
{
    // One byte every 50 ms keeps the request from ever being idle; 60 s made 0.24 s.
    anmelden();
    umgebungAendern([](Dienstumgebung& u) { u.zeitlimitFaktor = 0.004; });
    PeerAntwort rinnend = PeerAntwort::mit(PeerAntwort::Art::rinnend);
    rinnend.verzoegerung = 50ms;
    m_peer.antworteImmer(llmPfad, rinnend);
    QElapsedTimer uhr;
    uhr.start();
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::zeitUeberschritten);
    EXPECT_LE(m_peer.anfragen(llmPfad).size(), 2);
    // Twice 0.24 s and a pause that the test does not wait for; far from three whole time-outs of 600 s.
    EXPECT_LT(uhr.elapsed(), 5000);
}

TEST_F(DienstTest, AReplyLargerThanItsKindFailsWhileItArrives)
{
    anmelden();
    // A body without end: the language model's answer stops at its limit and is not asked again.
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::endlos));
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::zuGross);
    EXPECT_EQ(ausgang.beschreibung(), u"Die Antwort des Dienstes ist zu groß und wurde verworfen."_s);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 1);
    EXPECT_TRUE(m_pausen.isEmpty());

    // An announced length beyond the limit of a record fails before the body comes.
    PeerAntwort angekuendigt = PeerAntwort::json(200, "{}");
    angekuendigt.kopf = {{"Content-Length", QByteArray::number(5 << 20)}};
    m_peer.antworteImmer(u"/api/me"_s, angekuendigt);
    const auto konto = warte(VelmoraAPI::kontostand());
    ASSERT_NE(konto.fehlerAls<UrlFehler>(), nullptr) << konto.beschreibung().toStdString();
    EXPECT_EQ(konto.fehlerAls<UrlFehler>()->code(), UrlFehler::zuGross);
}

// While the program's thread is busy elsewhere, Qt's network thread takes no more of an endless
// body than a small buffer: the sender stalls, and the whole call never takes much more than the
// text answer's limit, however long the program was busy.
TEST_F(DienstTest, AnEndlessReplyIsNotTakenBeyondItsLimitWhileTheProgramIsBusy)
{
    anmelden();
    EndloserSender sender;
    umgebungAendern([&sender](Dienstumgebung& u) { u.installation.dienstBasis = sender.basis(); });
    auto aufruf = frage();
    ASSERT_TRUE(QTest::qWaitFor([&sender] { return sender.gesendet() > 0; }, 60000));
    const qint64 grenze = VelmoraAPI::Rahmen::Anfrage::textHoechstens;
    // This thread takes nothing now, until the sender stalls or has sent 64 MB beyond the limit.
    sender.warteAufStauOder(grenze + (64 << 20));
    const auto ausgang = warte(std::move(aufruf));
    ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::zuGross);
    EXPECT_LE(sender.gesendet(), grenze + (32 << 20));
}

TEST_F(DienstTest, AClosedPortCannotBeConnectedTo)
{
    anmelden();
    // A port bound but not listening refuses every connection, and nobody else can take it meanwhile.
    const int belegt = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(belegt, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ASSERT_EQ(::bind(belegt, reinterpret_cast<sockaddr*>(&adresse), laenge), 0);
    ASSERT_EQ(::getsockname(belegt, reinterpret_cast<sockaddr*>(&adresse), &laenge), 0);
    const auto schliessen = qScopeGuard([belegt] { ::close(belegt); });
    QUrl basis(u"http://127.0.0.1"_s);
    basis.setPort(ntohs(adresse.sin_port));
    umgebungAendern([&basis](Dienstumgebung& u) { u.installation.dienstBasis = basis; });

    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::keineVerbindung);
    EXPECT_EQ(m_pausen, (QList{700ms, 1400ms}));
}

TEST_F(DienstTest, WithoutAConfiguredAddressCallsFailClearly)
{
    umgebungAendern([](Dienstumgebung& u) {
        u.installation.dienstBasis = {};
        u.installation.anmeldeBasis = {};
    });
    // The missing address is the cause, signed in or not: it is named before the sign-in.
    for (const bool angemeldet : {false, true}) {
        if (angemeldet)
            anmelden();
        const auto ausgang = warte(frage());
        ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << angemeldet;
        EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::ungueltigeAdresse);
        EXPECT_EQ(ausgang.beschreibung(), u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s);
    }
    EXPECT_TRUE(m_pausen.isEmpty());
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST(UrlFehlerTest, QtFailuresMapToTheFixedCodes)
{
    const struct {
        QNetworkReply::NetworkError qt;
        int code;
        bool voruebergehend;
    } faelle[] = {
        {QNetworkReply::TimeoutError, -1001, true},
        {QNetworkReply::ConnectionRefusedError, -1004, true},
        {QNetworkReply::RemoteHostClosedError, -1005, true},
        {QNetworkReply::ContentReSendError, -1005, true},
        {QNetworkReply::TemporaryNetworkFailureError, -1009, true},
        {QNetworkReply::UnknownNetworkError, -1009, true},
        {QNetworkReply::HostNotFoundError, -1003, false},
        {QNetworkReply::OperationCanceledError, -999, false},
        {QNetworkReply::SslHandshakeFailedError, -1200, false},
        {QNetworkReply::ProtocolUnknownError, -1002, false},
        {QNetworkReply::TooManyRedirectsError, -1007, false},
    };
    for (const auto& fall : faelle) {
        const UrlFehler fehler(UrlFehler::codeFuer(fall.qt));
        EXPECT_EQ(fehler.code(), fall.code) << fall.qt;
        EXPECT_EQ(fehler.voruebergehend(), fall.voruebergehend) << fall.qt;
        EXPECT_FALSE(fehler.beschreibung().isEmpty());
    }
}

TEST_F(DienstTest, An401IsAnsweredByOneRefreshAndOneResend)
{
    anmelden(u"abgelaufen"_s, u"erneuerung-0"_s);
    m_peer.antworte(llmPfad, PeerAntwort::json(401, "{}"));
    m_peer.antworte(llmPfad, PeerAntwort::json(200, R"({"text":"Antwort"})"));

    const auto ausgang = warte(frage());
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, u"Antwort"_s);
    const auto anfragen = m_peer.anfragen(llmPfad);
    ASSERT_EQ(anfragen.size(), 2);
    EXPECT_EQ(anfragen[0].kopfWert("authorization"), "Bearer abgelaufen");
    EXPECT_EQ(anfragen[1].kopfWert("authorization"), "Bearer zugang-2");
    EXPECT_EQ(anfragen[0].inhalt, anfragen[1].inhalt);
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
}

TEST_F(DienstTest, ASecond401IsShownAsAnExpiredSignIn)
{
    anmelden(u"abgelaufen"_s, u"erneuerung-0"_s);
    m_peer.antworteImmer(llmPfad, PeerAntwort::json(401, R"({"error":"jwt"})"));

    const auto ausgang = warte(frage());
    const auto* fehler = ausgang.fehlerAls<APIError>();
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->status(), 401);
    EXPECT_EQ(fehler->errorDescription(), u"Anmeldung abgelaufen — bitte neu anmelden"_s);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 2);
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-2"_s) << "the tokens stay";
}

TEST_F(DienstTest, AMissingAccessTokenIsRefreshedBeforeTheFirstSend)
{
    anmelden({}, u"erneuerung-0"_s);
    ASSERT_TRUE(warte(frage()).ok());
    const auto anfragen = m_peer.anfragen();
    ASSERT_EQ(anfragen.size(), 2);
    EXPECT_EQ(anfragen[0].ziel, refreshZiel);
    EXPECT_EQ(anfragen[1].kopfWert("authorization"), "Bearer zugang-2");
}

TEST_F(DienstTest, ConcurrentCallsShareOneRefresh)
{
    anmelden(u"abgelaufen"_s, u"erneuerung-0"_s);
    m_peer.antworteMit(llmPfad, [](const PeerAnfrage& anfrage) {
        return anfrage.kopfWert("authorization") == "Bearer abgelaufen" ? PeerAntwort::json(401, "{}")
                                                                        : PeerAntwort::json(200, R"({"text":"ok"})");
    });
    // The refresh takes a while, so the other calls meet their 401 while it is in flight.
    m_peer.antworte(refreshZiel, [] {
        auto antwort = PeerAntwort::json(200, R"({"access_token":"zugang-neu","refresh_token":"erneuerung-neu"})");
        antwort.verzoegerung = 150ms;
        return antwort;
    }());

    std::vector<QCoro::Task<QString>> aufrufe;
    for (int i = 0; i < 4; ++i)
        aufrufe.push_back(frage());
    for (auto& aufruf : aufrufe) {
        const auto ausgang = warte(std::move(aufruf));
        EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    }
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
    int mitNeuemToken = 0;
    for (const auto& anfrage : m_peer.anfragen(llmPfad))
        mitNeuemToken += anfrage.kopfWert("authorization") == "Bearer zugang-neu";
    EXPECT_EQ(mitNeuemToken, 4);

    // Calls with an empty access token share one too, and so does a refresh asked for directly.
    m_peer.vergiss();
    anmelden({}, u"erneuerung-neu"_s);
    entfernen(Sitzung::accessToken);
    std::vector<QCoro::Task<QString>> ohneToken;
    for (int i = 0; i < 3; ++i)
        ohneToken.push_back(frage());
    ohneToken.push_back(VelmoraAPI::refresh());
    for (auto& aufruf : ohneToken)
        EXPECT_TRUE(warte(std::move(aufruf)).ok());
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
}

TEST_F(DienstTest, AFailedRefreshIsThrownToEveryWaitingCall)
{
    anmelden({}, u"erneuerung-0"_s);
    m_peer.antworte(refreshZiel, PeerAntwort::json(400, R"({"error":"invalid_grant"})"));
    std::vector<QCoro::Task<QString>> aufrufe;
    for (int i = 0; i < 3; ++i)
        aufrufe.push_back(frage());
    for (auto& aufruf : aufrufe) {
        const auto ausgang = warte(std::move(aufruf));
        ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
        EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
    }
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
    EXPECT_TRUE(m_peer.anfragen(llmPfad).isEmpty());
}

TEST_F(DienstTest, QuotaUsedUpIsLimitReachedWithTheLinkWhenOneCame)
{
    const struct {
        QByteArray inhalt;
        std::optional<QString> link;
    } faelle[] = {
        {R"({"upgradeUrl":"https://velmora.example/upgrade?plan=pro"})", u"https://velmora.example/upgrade?plan=pro"_s},
        {R"({"upgradeUrl":5})", std::nullopt},
        {"", std::nullopt},
        {"Payment Required", std::nullopt},
    };
    anmelden();
    for (const auto& fall : faelle) {
        m_peer.antworte(llmPfad, PeerAntwort::json(402, fall.inhalt));
        const auto ausgang = warte(frage());
        const auto* fehler = ausgang.fehlerAls<APIError>();
        ASSERT_NE(fehler, nullptr);
        EXPECT_EQ(fehler->art(), APIError::Art::limitReached);
        EXPECT_EQ(fehler->upgradeURL(), fall.link) << fall.inhalt.toStdString();
        EXPECT_EQ(fehler->errorDescription(), u"Kontingent aufgebraucht — auf 127.0.0.1/upgrade wechseln"_s);
    }
    EXPECT_TRUE(m_pausen.isEmpty());
}

TEST(APIErrorTest, MessagesOfEveryCase)
{
    const QString lang = QString(300, u'x');
    // "é" as e + combining accent: 160 characters as the user sees them are 320 UTF-16 units.
    QString akzente;
    for (int i = 0; i < 200; ++i)
        akzente += u"e\u0301"_s;
    const struct {
        APIError fehler;
        QString text;
    } faelle[] = {
        {APIError::http(500, lang), u"Serverfehler 500: "_s + QString(160, u'x')},
        {APIError::http(500, akzente), u"Serverfehler 500: "_s + akzente.left(320)},
        {APIError::http(503, u"kurz"_s), u"Serverfehler 503: kurz"_s},
        {APIError::http(500, {}), u"Serverfehler 500: "_s},
        {APIError::http(0, u"x"_s), u"Serverfehler 0: x"_s},
        {APIError::http(401, u"egal"_s), u"Anmeldung abgelaufen — bitte neu anmelden"_s},
        {APIError::notSignedIn(), u"Nicht angemeldet (Einstellungen → Konto)"_s},
        {APIError::parse(), u"Antwort konnte nicht gelesen werden"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.fehler.errorDescription(), fall.text);
}

TEST_F(DienstTest, ABodyThatIsNoUtf8GivesAnEmptyText)
{
    anmelden();
    m_peer.antworte(llmPfad, PeerAntwort::json(500, QByteArray("\xff\xfe\x80 kaputt", 10)));
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->text(), QString());
    EXPECT_EQ(ausgang.beschreibung(), u"Serverfehler 500: "_s);
}

TEST_F(DienstTest, TheTokenNeverFollowsARedirectToAnotherOrigin)
{
    anmelden(u"geheim"_s, u"erneuerung-0"_s);
    WebPeer fremd;
    PeerAntwort weiter = PeerAntwort::json(302, {});
    weiter.kopf.append({"Location", (fremd.basis().toString() + u"/api/llm"_s).toUtf8()});
    m_peer.antworteImmer(llmPfad, weiter);

    const auto ausgang = warte(frage());
    EXPECT_FALSE(ausgang.ok());
    EXPECT_TRUE(fremd.anfragen().isEmpty());
}

TEST_F(DienstTest, CancellingEndsAWaitingCallAtOnce)
{
    anmelden();
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::keineAntwort));
    const Abbruch abbruch;
    auto aufruf = VelmoraAPI::llm(u"S"_s, {}, abbruch);
    ASSERT_TRUE(m_peer.warteAufAnfragen(1));
    abbruch.ausloesen();
    const auto ausgang = warte(std::move(aufruf));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 1);
    EXPECT_TRUE(m_pausen.isEmpty());
}

TEST_F(DienstTest, CancellingReachesACallThatWaitsForTheRefresh)
{
    anmelden({}, u"erneuerung-0"_s);
    m_peer.antworte(refreshZiel, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const Abbruch abbruch;
    auto abgebrochen = VelmoraAPI::llm(u"S"_s, {}, abbruch);
    auto wartet = frage();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));

    abbruch.ausloesen();
    const auto ausgang = warte(std::move(abgebrochen));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(m_peer.zurueckgehaltene().size(), 1) << "ended while the refresh was still out";

    // The refresh goes on for the call that still waits.
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"access_token":"zugang-neu","refresh_token":"erneuerung-neu"})"));
    EXPECT_TRUE(warte(std::move(wartet)).ok());
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"zugang-neu"_s);
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 1);
}

TEST(DienstumgebungTest, TheRealPauseIsCutShortByCancelling)
{
    const Abbruch abbruch;
    QTimer::singleShot(0, [abbruch] { abbruch.ausloesen(); });
    // An hour unless the cancellation cuts it short; ends without an error either way.
    EXPECT_TRUE(warte(Dienstumgebung::echtePause(std::chrono::hours(1), abbruch)).ok());
}

TEST_F(DienstTest, APostWhoseConnectionDropsBeforeTheAnswerGoesOutOncePerAttempt)
{
    // The transport never sends a request again by itself: a rotating refresh token must not be
    // spent twice, nor a language-model request billed twice.
    anmelden({}, u"erneuerung-0"_s);
    m_peer.antworteImmer(refreshZiel, PeerAntwort::mit(PeerAntwort::Art::schliessen));
    const auto erneuert = warte(VelmoraAPI::refresh());
    ASSERT_NE(erneuert.fehlerAls<UrlFehler>(), nullptr) << erneuert.beschreibung().toStdString();
    EXPECT_EQ(m_peer.anfragen(refreshZiel).size(), 1) << "the sign-in service is asked once";

    anmelden();
    m_peer.vergiss();
    m_peer.antworteImmer(llmPfad, PeerAntwort::mit(PeerAntwort::Art::schliessen));
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<UrlFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<UrlFehler>()->code(), UrlFehler::verbindungVerloren);
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 3) << "one request for each of the three attempts";
    EXPECT_EQ(m_pausen, (QList{700ms, 1400ms}));
}

TEST_F(DienstTest, RequestsWaitingForAConnectionDoNotRunOutOfTime)
{
    // Twelve calls at once: six go out, the other six wait for a connection to the host. The
    // service answers each in parts 0.3 s apart, 0.9 s in all; the idle limit is 0.6 s (60 s made
    // short). A request that waited 0.9 s for its connection has not been idle: it never went out.
    anmelden();
    umgebungAendern([](Dienstumgebung& u) { u.zeitlimitFaktor = 0.01; });
    PeerAntwort langsam = PeerAntwort::json(200, R"({"text":"Antwort"})");
    langsam.art = PeerAntwort::Art::tropfend;
    langsam.verzoegerung = 300ms;
    m_peer.antworteImmer(llmPfad, langsam);
    std::vector<QCoro::Task<QString>> aufrufe;
    for (int i = 0; i < 12; ++i)
        aufrufe.push_back(frage());
    for (auto& aufruf : aufrufe) {
        const auto ausgang = warte(std::move(aufruf));
        EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    }
    EXPECT_EQ(m_peer.anfragen(llmPfad).size(), 12);
    EXPECT_TRUE(m_pausen.isEmpty()) << "a request timed out and was sent again";
}


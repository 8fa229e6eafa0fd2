#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

TEST_F(DienstTest, TheLanguageModelGetsThePromptAndTheConversation)
{
    anmelden();
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"\n  Sehr geehrte Frau Abel,\n"})"));
    const auto ausgang =
        warte(VelmoraAPI::llm(u"Poliere „vorsichtig“."_s,
                              {{u"user"_s, u"hallo"_s}, {u"assistant"_s, u"Hallo."_s}, {u"user"_s, u"förmlicher"_s}}));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, u"Sehr geehrte Frau Abel,"_s);

    const auto anfragen = m_peer.anfragen(u"/api/llm"_s);
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(anfragen[0].methode, "POST");
    EXPECT_EQ(anfragen[0].kopfWert("content-type"), "application/json");
    EXPECT_EQ(anfragen[0].kopfWert("authorization"), "Bearer zugang-0");
    const QJsonArray nachrichten{
        QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"hallo"_s}},
        QJsonObject{{u"role"_s, u"assistant"_s}, {u"content"_s, u"Hallo."_s}},
        QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, u"förmlicher"_s}},
    };
    EXPECT_EQ(jsonVon(anfragen[0]),
              (QJsonObject{{u"system"_s, u"Poliere „vorsichtig“."_s}, {u"messages"_s, nachrichten}}));
}

TEST_F(DienstTest, TheLanguageModelWithoutMessagesAndWithABadReply)
{
    anmelden();
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"answer":"x"})"));
    const auto ausgang = warte(VelmoraAPI::llm(u"S"_s, {}));
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::parse);
    ASSERT_EQ(m_peer.anfragen().size(), 1);
    EXPECT_EQ(jsonVon(m_peer.anfragen()[0]).value("messages"_L1), QJsonValue(QJsonArray()));
}

TEST_F(DienstTest, SharingANoteSendsItsTextAndReturnsLinkAndToken)
{
    anmelden();
    m_peer.antworte(u"/api/notiz/teilen"_s, PeerAntwort::json(200, R"({"url":"https://velmora.example/n/AbC123"})"));
    const QDateTime datum(QDate(2025, 3, 1), QTime(10, 30), QTimeZone(3600));
    const auto ausgang = warte(VelmoraAPI::notizTeilen(u"Planung"_s, {}, u"Wir planen."_s, datum, 30));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.wert->link, QUrl(u"https://velmora.example/n/AbC123"_s));
    EXPECT_EQ(ausgang.wert->token, u"AbC123"_s);

    ASSERT_EQ(m_peer.anfragen().size(), 1);
    EXPECT_EQ(m_peer.anfragen()[0].ziel, u"/api/notiz/teilen"_s);
    EXPECT_EQ(jsonVon(m_peer.anfragen()[0]), (QJsonObject{{u"title"_s, u"Planung"_s},
                                                          {u"summary"_s, u""_s},
                                                          {u"transcript"_s, u"Wir planen."_s},
                                                          {u"date"_s, u"2025-03-01T09:30:00Z"_s},
                                                          {u"days"_s, 30}}));
}

TEST_F(DienstTest, OnlyASecureShareLinkIsAccepted)
{
    anmelden();
    const struct {
        QByteArray antwort;
        QString token; // empty: refused
    } faelle[] = {
        {R"({"url":"https://velmora.example/n/t1"})", u"t1"_s},
        {R"({"url":"http://127.0.0.1:8080/n/t2"})", u"t2"_s},
        {R"({"url":"http://velmora.example/n/t3"})", {}},
        {R"({"url":"javascript:alert(1)//n/t4"})", {}},
        {R"({"url":"file:///etc/passwd"})", {}},
        {R"({"url":"/n/t5"})", {}},
        {R"({"url":"https://velmora.example/"})", {}},
        {R"({"url":"nicht eine adresse"})", {}},
        {R"({"url":5})", {}},
        {R"({})", {}},
    };
    for (const auto& fall : faelle) {
        m_peer.antworte(u"/api/notiz/teilen"_s, PeerAntwort::json(200, fall.antwort));
        const auto ausgang =
            warte(VelmoraAPI::notizTeilen(u"T"_s, u"Z"_s, u"M"_s, QDateTime::currentDateTimeUtc(), 30));
        if (fall.token.isEmpty()) {
            ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr) << fall.antwort.toStdString();
            EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::parse);
        } else {
            ASSERT_TRUE(ausgang.ok()) << fall.antwort.toStdString();
            EXPECT_EQ(ausgang.wert->token, fall.token);
        }
    }
}

TEST_F(DienstTest, WithdrawingALinkNeedsOnlyASuccessStatus)
{
    anmelden();
    const struct {
        PeerAntwort antwort;
        int fehlerStatus; // 0: success
    } faelle[] = {
        {PeerAntwort::json(200, {}), 0},
        {PeerAntwort::json(200, "kein json"), 0},
        {PeerAntwort::json(204, {}), 0},
        {PeerAntwort::json(404, R"({"error":"unbekannt"})"), 404},
    };
    for (const auto& fall : faelle) {
        m_peer.vergiss();
        m_peer.antworte(u"/api/notiz/zuruecknehmen"_s, fall.antwort);
        const auto ausgang = warte(VelmoraAPI::notizFreigabeZuruecknehmen(u"AbC123"_s));
        ASSERT_EQ(m_peer.anfragen().size(), 1);
        EXPECT_EQ(jsonVon(m_peer.anfragen()[0]), (QJsonObject{{u"token"_s, u"AbC123"_s}}));
        if (fall.fehlerStatus == 0) {
            EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
        } else {
            ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
            EXPECT_EQ(ausgang.fehlerAls<APIError>()->status(), fall.fehlerStatus);
            EXPECT_EQ(ausgang.fehlerAls<APIError>()->text(), u"{\"error\":\"unbekannt\"}"_s);
        }
    }
}

TEST_F(DienstTest, TheAccountRecordIsFetchedWithAPlainGet)
{
    anmelden();
    m_peer.antworte(u"/api/me"_s, PeerAntwort::json(200, R"({"email":"anna@example.org","name":"Anna","tier":"pro",
        "allowed":true,"limitWords":5000,"usedWords":1234,"orgs":[{"id":"o1","name":"Praxis","plan":"team","role":"admin"}],
        "subscription":{"status":"active","periodEnd":"2025-03-01T12:00:00.123Z"},"neu":"egal"})"));
    const auto ausgang = warte(VelmoraAPI::kontostand());
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();

    VelmoraAPI::Kontostand erwartet;
    erwartet.email = u"anna@example.org"_s;
    erwartet.name = u"Anna"_s;
    erwartet.tarif = u"pro"_s;
    erwartet.limitWoerter = 5000;
    erwartet.genutzteWoerter = 1234;
    erwartet.teams = {{u"o1"_s, u"Praxis"_s, u"team"_s, u"admin"_s}};
    erwartet.status = u"active"_s;
    erwartet.periodeEnde = QDateTime(QDate(2025, 3, 1), QTime(12, 0, 0, 123), Qt::UTC);
    EXPECT_EQ(*ausgang.wert, erwartet);
    EXPECT_EQ(ausgang.wert->tarifName(), u"Pro"_s);

    const auto anfragen = m_peer.anfragen();
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(anfragen[0].methode, "GET");
    EXPECT_EQ(anfragen[0].ziel, u"/api/me"_s);
    EXPECT_TRUE(anfragen[0].kopfWert("content-type").isEmpty());
    EXPECT_TRUE(anfragen[0].inhalt.isEmpty());

    m_peer.antworte(u"/api/me"_s, PeerAntwort::json(200, "[]"));
    const auto liste = warte(VelmoraAPI::kontostand());
    ASSERT_NE(liste.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(liste.fehlerAls<APIError>()->art(), APIError::Art::parse);
}

TEST(KontostandTest, MembersOfAnotherTypeKeepTheirDefaults)
{
    using VelmoraAPI::Kontostand;
    const auto lies = [](const char* json) {
        return Kontostand::ausJson(QJsonDocument::fromJson(QByteArray(json)).object());
    };

    const Kontostand leer = lies("{}");
    EXPECT_EQ(leer, Kontostand());
    EXPECT_EQ(leer.tarif, u"free"_s);
    EXPECT_TRUE(leer.erlaubt);
    EXPECT_EQ(leer.limitWoerter, std::nullopt);
    EXPECT_EQ(leer.tarifName(), u"Frei"_s);

    EXPECT_TRUE(lies(R"({"subscription":{"periodEnd":"2025-03-01T12:00:00.123Z"}})").periodeEnde.has_value());
    EXPECT_EQ(lies(R"({"subscription":{"periodEnd":"2025-03-01T12:00:00Z"}})").periodeEnde,
              QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(lies(R"({"subscription":{"periodEnd":"2025-03-01"}})").periodeEnde, std::nullopt);
    EXPECT_EQ(lies(R"({"subscription":"aktiv"})").status, QString());

    EXPECT_TRUE(lies(R"({"orgs":[{"name":"X"}]})").teams.isEmpty());
    EXPECT_EQ(lies(R"({"orgs":[{"id":"o1"}]})").teams, (QList<Kontostand::Team>{{u"o1"_s, u"Team"_s, {}, {}}}));
    EXPECT_EQ(lies(R"({"orgs":[{"id":"o1","name":7}]})").teams[0].name, u"Team"_s);
    EXPECT_TRUE(lies(R"({"orgs":[{"id":"o1"},5]})").teams.isEmpty());
    EXPECT_TRUE(lies(R"({"orgs":{"id":"o1"}})").teams.isEmpty());

    EXPECT_EQ(lies(R"({"limitWords":null})").limitWoerter, std::nullopt);
    EXPECT_EQ(lies(R"({"limitWords":2.5})").limitWoerter, std::nullopt);
    EXPECT_EQ(lies(R"({"usedWords":"12"})").genutzteWoerter, 0);
    EXPECT_FALSE(lies(R"({"allowed":false})").erlaubt);
    EXPECT_TRUE(lies(R"({"allowed":0})").erlaubt);

    const struct {
        const char* tier;
        QString name;
    } tarife[] = {{"pro", u"Pro"_s},   {"team", u"Team"_s}, {"enterprise", u"Enterprise"_s},
                  {"free", u"Frei"_s}, {"", u"Frei"_s},     {"Pro", u"Frei"_s}};
    for (const auto& tarif : tarife) {
        Kontostand konto;
        konto.tarif = QString::fromUtf8(tarif.tier);
        EXPECT_EQ(konto.tarifName(), tarif.name) << tarif.tier;
    }
}

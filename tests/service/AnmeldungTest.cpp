#include "core/ConfigStore.h"
#include "core/UserDefaults.h"
#include "service/AnmeldeAblauf.h"
#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString kontoEmail()
{
    return UserDefaults::geteilt()->text(DefaultsKey::kontoEmail);
}

/// A keychain that refuses every change, as a locked or missing Secret Service does.
class VerweigernderSchluesselbund : public Schluesselbund
{
public:
    QCoro::Task<std::optional<QString>> lesen(QString, QString, Abbruch) const override { co_return std::nullopt; }
    QCoro::Task<void> schreiben(QString, QString, QString, Abbruch) override
    {
        throw SchluesselbundFehler(u"Der Schlüsselbund ist gesperrt."_s);
        co_return;
    }
    QCoro::Task<void> loeschen(QString, QString, Abbruch) override
    {
        throw SchluesselbundFehler(u"gesperrt"_s);
        co_return;
    }
};

/// A keychain that cannot be read or changed at all, as a broken Secret Service.
class KaputterSchluesselbund : public VerweigernderSchluesselbund
{
public:
    QCoro::Task<std::optional<QString>> lesen(QString, QString, Abbruch) const override
    {
        throw SchluesselbundFehler(u"Der Schlüsselbund antwortet mit einem Fehler."_s);
        co_return std::nullopt;
    }
};

} // namespace

TEST_F(DienstTest, CodeRequestSendsTheAddressAsTypedWithTheKeyAndNoToken)
{
    anmelden();
    const auto ausgang = warte(VelmoraAPI::requestCode(u" Anna@Example.org "_s));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();

    const auto anfragen = m_peer.anfragen();
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(anfragen[0].methode, "POST");
    EXPECT_EQ(anfragen[0].ziel, u"/auth/v1/otp"_s);
    EXPECT_EQ(anfragen[0].kopfWert("apikey"), "sb_publishable_test");
    EXPECT_EQ(anfragen[0].kopfWert("content-type"), "application/json");
    EXPECT_TRUE(anfragen[0].kopfWert("authorization").isEmpty());
    EXPECT_EQ(jsonVon(anfragen[0]), (QJsonObject{{u"email"_s, u" Anna@Example.org "_s}, {u"create_user"_s, true}}));
}

TEST_F(DienstTest, RefusedCodeRequestIsAnHttpError)
{
    m_peer.antworte(u"/auth/v1/otp"_s, PeerAntwort::json(429, R"({"msg":"Zu viele Anfragen"})"));
    const auto ausgang = warte(VelmoraAPI::requestCode(u"a@b.de"_s));
    const auto* fehler = ausgang.fehlerAls<APIError>();
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->status(), 429);
    EXPECT_EQ(fehler->errorDescription(), u"Serverfehler 429: {\"msg\":\"Zu viele Anfragen\"}"_s);
}

TEST_F(DienstTest, VerificationSendsOnlyTheDigitsOfTheCode)
{
    const struct {
        QString getippt;
        QString gesendet;
    } faelle[] = {
        {u"123456"_s, u"123456"_s}, {u" 12 34-56 "_s, u"123456"_s},
        {u"abcdef"_s, u""_s},       {u"٣٤5"_s, u"٣٤5"_s},
        {u"1⅚x"_s, u"1⅚"_s},        {u"𝟕𝟖"_s, u"𝟕𝟖"_s},
    };
    for (const auto& fall : faelle) {
        m_peer.vergiss();
        ASSERT_TRUE(warte(VelmoraAPI::verifyCode(u"a@b.de"_s, fall.getippt)).ok());
        ASSERT_EQ(m_peer.anfragen().size(), 1);
        EXPECT_EQ(jsonVon(m_peer.anfragen()[0]),
                  (QJsonObject{{u"type"_s, u"email"_s}, {u"email"_s, u"a@b.de"_s}, {u"token"_s, fall.gesendet}}))
            << fall.getippt.toStdString();
    }
}

TEST_F(DienstTest, VerificationStoresTheTokensInTheKeychainAndRemembersTheAddress)
{
    ASSERT_FALSE(angemeldet());
    const auto ausgang = warte(VelmoraAPI::verifyCode(u"anna@example.org"_s, u"123456"_s));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();

    EXPECT_TRUE(angemeldet());
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"zugang-1"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-1"_s);
    EXPECT_EQ(kontoEmail(), u"anna@example.org"_s);
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s)));
}

TEST_F(DienstTest, VerificationReplyWithOnlyAnAccessTokenKeepsTheRest)
{
    anmelden(u"alt"_s, u"erneuerung-alt"_s);
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"frueher@example.org"_s);
    m_peer.antworte(u"/auth/v1/verify"_s, PeerAntwort::json(200, R"({"access_token":"neu"})"));

    ASSERT_TRUE(warte(VelmoraAPI::verifyCode(u"a@b.de"_s, u"1"_s)).ok());
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"neu"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-alt"_s);
    EXPECT_EQ(kontoEmail(), u"frueher@example.org"_s);
}

TEST_F(DienstTest, VerificationStoresNothingFromABadReply)
{
    const struct {
        int status;
        QByteArray inhalt;
        APIError::Art art;
    } faelle[] = {
        {200, "<html>ok</html>", APIError::Art::parse},
        {200, R"({"refresh_token":"r"})", APIError::Art::parse},
        {200, R"({"access_token":5,"refresh_token":"r"})", APIError::Art::parse},
        {403, R"({"msg":"Token has expired or is invalid"})", APIError::Art::http},
    };
    for (const auto& fall : faelle) {
        m_peer.antworte(u"/auth/v1/verify"_s, PeerAntwort::json(fall.status, fall.inhalt));
        const auto ausgang = warte(VelmoraAPI::verifyCode(u"a@b.de"_s, u"1"_s));
        const auto* fehler = ausgang.fehlerAls<APIError>();
        ASSERT_NE(fehler, nullptr) << fall.inhalt.toStdString();
        EXPECT_EQ(fehler->art(), fall.art);
        EXPECT_FALSE(angemeldet()) << fall.inhalt.toStdString();
    }
}

TEST_F(DienstTest, ATokenTheKeychainRefusesIsAnErrorNotAFile)
{
    umgebungAendern([](Dienstumgebung& u) { u.schluesselbund = std::make_shared<VerweigernderSchluesselbund>(); });
    const auto ausgang = warte(VelmoraAPI::verifyCode(u"a@b.de"_s, u"123456"_s));
    const auto* fehler = ausgang.fehlerAls<SchluesselbundFehler>();
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->beschreibung(), u"Der Schlüsselbund ist gesperrt."_s);
    EXPECT_FALSE(angemeldet());
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s)));
}

TEST_F(DienstTest, RefreshReplacesTheTokens)
{
    anmelden(u"alt"_s, u"erneuerung-alt"_s);
    const auto ausgang = warte(VelmoraAPI::refresh());
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, u"zugang-2"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"zugang-2"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-2"_s);

    const auto anfragen = m_peer.anfragen(u"/auth/v1/token?grant_type=refresh_token"_s);
    ASSERT_EQ(anfragen.size(), 1);
    EXPECT_EQ(jsonVon(anfragen[0]), (QJsonObject{{u"refresh_token"_s, u"erneuerung-alt"_s}}));
    EXPECT_EQ(anfragen[0].kopfWert("apikey"), "sb_publishable_test");
}

TEST_F(DienstTest, OnlyARefusedRefreshTokenSignsTheUserOut)
{
    const QString refreshZiel = u"/auth/v1/token?grant_type=refresh_token"_s;
    const struct {
        PeerAntwort antwort;
        bool abgemeldet;
    } faelle[] = {
        {PeerAntwort::json(400, R"({"error":"invalid_grant"})"), true},
        {PeerAntwort::json(401, "{}"), true},
        {PeerAntwort::json(403, "{}"), true},
        {PeerAntwort::json(201, R"({"access_token":"x"})"), false},
        {PeerAntwort::json(429, "{}"), false},
        {PeerAntwort::json(500, "{}"), false},
        {PeerAntwort::json(503, "{}"), false},
        {PeerAntwort::json(200, "kein json"), false},
        {PeerAntwort::mit(PeerAntwort::Art::mittenAbbrechen), false},
    };
    for (const auto& fall : faelle) {
        anmelden(u"alt"_s, u"erneuerung-alt"_s);
        UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
        m_peer.antworte(refreshZiel, fall.antwort);

        const auto ausgang = warte(VelmoraAPI::refresh());
        ASSERT_FALSE(ausgang.ok()) << fall.antwort.status;
        const auto* apiFehler = ausgang.fehlerAls<APIError>();
        if (fall.abgemeldet) {
            ASSERT_NE(apiFehler, nullptr);
            EXPECT_EQ(apiFehler->art(), APIError::Art::notSignedIn);
            EXPECT_FALSE(angemeldet()) << fall.antwort.status;
            EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::kontoEmail));
            EXPECT_EQ(kontoEmail(), QString());
        } else {
            EXPECT_TRUE(apiFehler == nullptr || apiFehler->art() != APIError::Art::notSignedIn) << fall.antwort.status;
            EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"alt"_s) << fall.antwort.status;
            EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-alt"_s) << fall.antwort.status;
            EXPECT_EQ(kontoEmail(), u"anna@example.org"_s);
        }
    }
}

TEST_F(DienstTest, RefreshWithoutARefreshTokenSendsNothing)
{
    anmelden(u"nur-zugang"_s, {});
    EXPECT_TRUE(angemeldet());
    const auto ausgang = warte(VelmoraAPI::refresh());
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DienstTest, SignOutForgetsTokensAndAddress)
{
    anmelden();
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    EXPECT_FALSE(angemeldet());
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), std::nullopt);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), std::nullopt);
    EXPECT_TRUE(UserDefaults::geteilt()->istGesetzt(DefaultsKey::kontoEmail));
    EXPECT_EQ(kontoEmail(), QString());
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DienstTest, TheOlderTokenFileMovesIntoTheKeychain)
{
    TempHome::write(m_home.data(u"session.json"_s),
                    R"({"accessToken":"datei-zugang","refreshToken":"datei-erneuerung"})");
    EXPECT_TRUE(angemeldet());
    EXPECT_EQ(geladen(Sitzung::accessToken), u"datei-zugang"_s);
    EXPECT_EQ(geladen(Sitzung::refreshToken), u"datei-erneuerung"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"datei-zugang"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"datei-erneuerung"_s);
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s)));
}

TEST_F(DienstTest, TheOlderTokenFileKeepsWhatIsNoTokenAndLosesToTheKeychain)
{
    anmelden(u"schluesselbund-zugang"_s, {});
    TempHome::write(m_home.data(u"session.json"_s),
                    R"({"accessToken":"datei-zugang","refreshToken":"datei-erneuerung","andere":"bleibt"})");
    EXPECT_EQ(geladen(Sitzung::accessToken), u"schluesselbund-zugang"_s);
    EXPECT_EQ(geladen(Sitzung::refreshToken), u"datei-erneuerung"_s);
    EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(m_home.data(u"session.json"_s))).object(),
              (QJsonObject{{u"andere"_s, u"bleibt"_s}}));
    EXPECT_EQ(TempHome::mode(m_home.data(u"session.json"_s)), 0600);
}

TEST_F(DienstTest, ATokenFileWithANonStringMemberHoldsNothing)
{
    const QByteArray inhalt = R"({"accessToken":"a","refreshToken":7})";
    TempHome::write(m_home.data(u"session.json"_s), inhalt);
    EXPECT_EQ(geladen(Sitzung::accessToken), std::nullopt);
    EXPECT_EQ(geladen(Sitzung::refreshToken), std::nullopt);
    EXPECT_FALSE(angemeldet());
    EXPECT_EQ(TempHome::read(m_home.data(u"session.json"_s)), inhalt);
}

TEST_F(DienstTest, WithoutAReachableKeychainTheTokenFileIsStillRead)
{
    umgebungAendern([](Dienstumgebung& u) { u.schluesselbund = std::make_shared<VerweigernderSchluesselbund>(); });
    TempHome::write(m_home.data(u"session.json"_s), R"({"accessToken":"datei-zugang"})");
    EXPECT_EQ(geladen(Sitzung::accessToken), u"datei-zugang"_s);
    EXPECT_TRUE(QFile::exists(m_home.data(u"session.json"_s))) << "kept until the keychain takes it";
}

TEST_F(DienstTest, WithABrokenKeychainTheTokenFileSignsInForTheCallsAndThePagesAlike)
{
    umgebungAendern([](Dienstumgebung& u) { u.schluesselbund = std::make_shared<KaputterSchluesselbund>(); });
    TempHome::write(m_home.data(u"session.json"_s),
                    R"({"accessToken":"datei-zugang","refreshToken":"datei-erneuerung"})");
    AnmeldeAblauf ablauf;
    // The keychain's reading fails: the calls take the file's token, and so does every answer.
    ASSERT_TRUE(QTest::qWaitFor([] { return VelmoraAPI::isSignedIn(); }, 60000));
    EXPECT_TRUE(ablauf.angemeldet());
    const auto frage = warte(VelmoraAPI::llm(u"System"_s, {{u"user"_s, u"Hallo"_s}}));
    ASSERT_TRUE(frage.ok()) << frage.beschreibung().toStdString();
    ASSERT_EQ(m_peer.anfragen(u"/api/llm"_s).size(), 1);
    EXPECT_EQ(m_peer.anfragen(u"/api/llm"_s)[0].kopfWert("authorization"), "Bearer datei-zugang");

    // Signed out, the file's tokens go and no answer counts them any more.
    (void)warte(VelmoraAPI::signOut());
    EXPECT_FALSE(VelmoraAPI::isSignedIn());
    EXPECT_FALSE(ablauf.angemeldet());
}

TEST_F(DienstTest, SignOutForgetsTheOlderTokenFileWhateverTheKeychainDoes)
{
    // Tokens of an older build in the plain file, and a keychain that refuses every change or none at all.
    const struct {
        const char* name;
        std::shared_ptr<Schluesselbund> schluesselbund;
        bool keychainFehler;
    } faelle[] = {
        {"refusing", std::make_shared<VerweigernderSchluesselbund>(), true},
        {"missing", nullptr, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        umgebungAendern([&](Dienstumgebung& u) { u.schluesselbund = fall.schluesselbund; });
        TempHome::write(m_home.data(u"session.json"_s),
                        R"({"accessToken":"datei-zugang","refreshToken":"datei-erneuerung","andere":"bleibt"})");
        ASSERT_TRUE(angemeldet());

        const auto ausgang = warte(VelmoraAPI::signOut());
        EXPECT_EQ(ausgang.fehlerAls<SchluesselbundFehler>() != nullptr, fall.keychainFehler)
            << ausgang.beschreibung().toStdString();
        EXPECT_FALSE(VelmoraAPI::isSignedIn());
        EXPECT_EQ(QJsonDocument::fromJson(TempHome::read(m_home.data(u"session.json"_s))).object(),
                  (QJsonObject{{u"andere"_s, u"bleibt"_s}}));

        // Signed out for good: no later call sends the forgotten refresh token.
        m_peer.vergiss();
        const auto frage = warte(VelmoraAPI::llm(u"System"_s, {{u"user"_s, u"Hallo"_s}}));
        ASSERT_NE(frage.fehlerAls<APIError>(), nullptr) << frage.beschreibung().toStdString();
        EXPECT_EQ(frage.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
        EXPECT_TRUE(m_peer.anfragen().isEmpty());
    }
}

TEST_F(DienstTest, ARefreshAnsweredAfterASignOutStoresNothing)
{
    anmelden({}, u"erneuerung-alt"_s);
    const QString refreshZiel = u"/auth/v1/token?grant_type=refresh_token"_s;
    m_peer.antworte(refreshZiel, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    QCoro::Task<QString> erneuern = VelmoraAPI::refresh();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));

    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"access_token":"zugang-neu","refresh_token":"erneuerung-neu"})"));
    const auto ausgang = warte(std::move(erneuern));
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);

    EXPECT_FALSE(angemeldet());
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), std::nullopt);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), std::nullopt);
}

TEST_F(DienstTest, ASignInAnsweredAfterASignOutStoresNothing)
{
    m_peer.antworte(u"/auth/v1/verify"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    QCoro::Task<void> pruefen = VelmoraAPI::verifyCode(u"a@b.de"_s, u"123456"_s);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"access_token":"zugang-1","refresh_token":"erneuerung-1"})"));
    EXPECT_FALSE(warte(std::move(pruefen)).ok());
    EXPECT_FALSE(angemeldet());
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), std::nullopt);
}

TEST_F(DienstTest, TheTokenFileOfTheBuildsBeforeGoesIntoTheKeychainAndIsRemoved)
{
    // The earlier builds' folder holds its tokens in plain text, readable by others.
    const QString alt = ConfigStore::fruehererOrdner() + u"/session.json"_s;
    TempHome::write(alt, R"({"accessToken":"alt-zugang","refreshToken":"alt-erneuerung"})");
    QFile::setPermissions(alt, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(geladen(Sitzung::refreshToken), u"alt-erneuerung"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::accessToken), u"alt-zugang"_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"alt-erneuerung"_s);
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_FALSE(QFile::exists(m_home.data(u"session.json"_s)));
}

// The sign-in by e-mail code as the account page and the wizard use it, against the loopback peer
// with the tokens in the real Secret Service.
#include "core/UserDefaults.h"
#include "service/AnmeldeAblauf.h"
#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

/// Runs the event loop until `bedingung` holds or 60 s have passed (a safety net only).
bool ablaufWartet(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(60'000);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

} // namespace

TEST_F(DienstTest, SignInEnablesItsButtonsByTheAtAndByFourCharacters)
{
    AnmeldeAblauf ablauf;
    const struct {
        QString adresse;
        bool senden;
    } adressen[] = {{u""_s, false}, {u"anna.example.org"_s, false}, {u"@"_s, true}, {u" a@b "_s, true}};
    for (const auto& f : adressen) {
        ablauf.setAdresse(f.adresse);
        EXPECT_EQ(ablauf.kannSenden(), f.senden) << f.adresse.toStdString();
    }
    const struct {
        QString code;
        bool anmelden;
    } codes[] = {{u"123"_s, false}, {u"1234"_s, true}, {u"12345"_s, true}, {u"abcd"_s, true},
                 // Three user-perceived characters, however many code units.
                 {u"1e\u0301👍🏽"_s, false}, {u"1e\u0301👍🏽x"_s, true}};
    for (const auto& f : codes) {
        ablauf.setCode(f.code);
        EXPECT_EQ(ablauf.kannAnmelden(), f.anmelden) << f.code.toStdString();
    }
}

TEST_F(DienstTest, SignInSendsTheAddressAsTypedAndOnlyTheDigitsAndStoresTheTokens)
{
    AnmeldeAblauf ablauf;
    ASSERT_FALSE(ablauf.angemeldet());
    ablauf.setAdresse(u" Anna@Example.org "_s);
    ablauf.codeSenden();
    EXPECT_TRUE(ablauf.laeuft());
    EXPECT_FALSE(ablauf.kannSenden());
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.laeuft(); }));
    EXPECT_TRUE(ablauf.codeGesendet());
    EXPECT_EQ(ablauf.fehler(), QString());

    QSignalSpy perCode(&ablauf, &AnmeldeAblauf::anmeldungGelungen);
    ablauf.setCode(u"12 34-56"_s);
    ablauf.anmelden();
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.laeuft(); }));
    EXPECT_TRUE(ablauf.angemeldet());
    EXPECT_EQ(perCode.size(), 1);
    EXPECT_FALSE(ablauf.codeGesendet());
    EXPECT_EQ(ablauf.email(), u" Anna@Example.org "_s);
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-1"_s);

    const auto anfragen = m_peer.anfragen();
    ASSERT_EQ(anfragen.size(), 2);
    EXPECT_EQ(jsonVon(anfragen[0])[u"email"_s], u" Anna@Example.org "_s);
    EXPECT_EQ(jsonVon(anfragen[1])[u"email"_s], u" Anna@Example.org "_s);
    EXPECT_EQ(jsonVon(anfragen[1])[u"token"_s], u"123456"_s);
}

TEST_F(DienstTest, AFailedSendStaysAtTheAddressAndAFailedVerifyKeepsTheCode)
{
    AnmeldeAblauf::setzeWortung({});
    AnmeldeAblauf ablauf;
    m_peer.antworte(u"/auth/v1/otp"_s, PeerAntwort::json(429, R"({"msg":"langsam"})"));
    ablauf.setAdresse(u"a@b.de"_s);
    ablauf.codeSenden();
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.laeuft(); }));
    EXPECT_FALSE(ablauf.codeGesendet());
    EXPECT_EQ(ablauf.fehler(), u"Serverfehler 429: {\"msg\":\"langsam\"}"_s);

    ablauf.codeSenden();
    EXPECT_EQ(ablauf.fehler(), QString()) << "a new step clears the old sentence";
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.laeuft(); }));
    ASSERT_TRUE(ablauf.codeGesendet());

    m_peer.antworte(u"/auth/v1/verify"_s, PeerAntwort::json(403, R"({"msg":"Token has expired or is invalid"})"));
    ablauf.setCode(u"999999"_s);
    ablauf.anmelden();
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.laeuft(); }));
    EXPECT_TRUE(ablauf.codeGesendet());
    EXPECT_FALSE(ablauf.angemeldet());
    EXPECT_EQ(ablauf.code(), u"999999"_s);
    EXPECT_FALSE(ablauf.fehler().isEmpty());

    // Back to the address: the code is gone (so "Anmelden" waits for a new one), the address and
    // the last sentence stay.
    const QString satz = ablauf.fehler();
    ablauf.andereAdresse();
    EXPECT_FALSE(ablauf.codeGesendet());
    EXPECT_EQ(ablauf.adresse(), u"a@b.de"_s);
    EXPECT_EQ(ablauf.code(), QString());
    EXPECT_FALSE(ablauf.kannAnmelden());
    EXPECT_EQ(ablauf.fehler(), satz);
}

TEST_F(DienstTest, APageBuiltBeforeTheKeychainAnsweredFollowsTheSignIn)
{
    // Tokens in the keychain, not read yet, as right after the program's start.
    anmelden();
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    AnmeldeAblauf ablauf;
    QSignalSpy perCode(&ablauf, &AnmeldeAblauf::anmeldungGelungen);
    QSignalSpy geaendert(&ablauf, &AnmeldeAblauf::zustandChanged);
    EXPECT_FALSE(ablauf.angemeldet());
    // The page is told, so its view shows the signed-in variant.
    ASSERT_TRUE(ablaufWartet([&] { return !geaendert.isEmpty(); }));
    EXPECT_TRUE(ablauf.angemeldet());
    EXPECT_EQ(ablauf.email(), u"anna@example.org"_s);
    EXPECT_TRUE(perCode.isEmpty()) << "found in the keychain, not signed in by a code";

    // A sign-out elsewhere (the hub's menu) shows here too.
    geaendert.clear();
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    EXPECT_FALSE(ablauf.angemeldet());
    EXPECT_FALSE(geaendert.isEmpty());
}

TEST_F(DienstTest, ThePageGoneDuringAHeldVerifyStillLeavesTheTokensStored)
{
    m_peer.antworte(u"/auth/v1/verify"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    auto ablauf = std::make_unique<AnmeldeAblauf>();
    ablauf->setAdresse(u"anna@example.org"_s);
    ablauf->setCode(u"123456"_s);
    ablauf->anmelden();
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    ablauf.reset();

    m_peer.freigeben(0, PeerAntwort::json(200, R"({"access_token":"zugang-9","refresh_token":"erneuerung-9",
                                                   "user":{"email":"anna@example.org"}})"));
    ASSERT_TRUE(ablaufWartet([&] { return VelmoraAPI::isSignedIn(); }));
    ASSERT_TRUE(ablaufWartet([&] { return imSchluesselbund(Sitzung::accessToken) == u"zugang-9"_s; }));
    EXPECT_EQ(imSchluesselbund(Sitzung::refreshToken), u"erneuerung-9"_s);
}

TEST_F(DienstTest, SignOutForgetsTheTokensAndLeavesTheAddressAndTheLastError)
{
    anmelden();
    ASSERT_TRUE(angemeldet());
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    AnmeldeAblauf ablauf;
    ASSERT_TRUE(ablauf.angemeldet());
    EXPECT_EQ(ablauf.email(), u"anna@example.org"_s);
    ablauf.setAdresse(u"anna@example.org"_s);

    ablauf.abmelden();
    EXPECT_EQ(geladen(Sitzung::accessToken), std::nullopt) << "no call uses the tokens from the press on";
    ASSERT_TRUE(ablaufWartet([&] { return !ablauf.angemeldet(); }));
    EXPECT_FALSE(imSchluesselbund(Sitzung::accessToken));
    EXPECT_FALSE(imSchluesselbund(Sitzung::refreshToken));
    EXPECT_EQ(ablauf.email(), QString());
    EXPECT_EQ(ablauf.fehler(), QString());
    EXPECT_EQ(ablauf.adresse(), u"anna@example.org"_s);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

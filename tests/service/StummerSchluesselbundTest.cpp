// A Secret Service that stops answering (a gnome-keyring stopped on this program's own bus): the
// program waits for it only a short while, says so, and never freezes meanwhile.
#include "service/AnmeldeAblauf.h"
#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The keyring of this program's bus, stopped while the object lives.
class AngehaltenerSchluesselbund
{
public:
    AngehaltenerSchluesselbund()
        : m_pid(qEnvironmentVariableIntValue("VELMORA_SCHLUESSELBUND_PID"))
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    ~AngehaltenerSchluesselbund() { weiter(); }
    AngehaltenerSchluesselbund(const AngehaltenerSchluesselbund&) = delete;
    AngehaltenerSchluesselbund& operator=(const AngehaltenerSchluesselbund&) = delete;

    bool angehalten() const { return m_pid > 0; }
    void weiter()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid;
};

/// Counts the turns of the event loop's timers while it lives: a frozen loop counts none.
class Puls
{
public:
    Puls()
    {
        QObject::connect(&m_uhr, &QTimer::timeout, [this] { ++schlaege; });
        m_uhr.start(20);
    }
    int schlaege = 0;

private:
    QTimer m_uhr;
};

class StummerSchluesselbund : public DienstTest
{
protected:
    StummerSchluesselbund()
    {
        umgebungAendern([](Dienstumgebung& u) { u.schluesselbundFrist = 400ms; });
    }

    static auto frage() { return VelmoraAPI::llm(u"System"_s, {{u"user"_s, u"Hallo"_s}}); }
};

} // namespace

TEST_F(StummerSchluesselbund, ACallSaysTheKeychainIsUnreachableInsteadOfFreezingAndLaterWorks)
{
    anmelden();
    AngehaltenerSchluesselbund halt;
    ASSERT_TRUE(halt.angehalten()) << "runs under mit-eigenem-schluesselbund.sh";

    const Puls puls;
    QElapsedTimer uhr;
    uhr.start();
    const auto ausgang = warte(frage());
    ASSERT_NE(ausgang.fehlerAls<SchluesselbundFehler>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_TRUE(ausgang.beschreibung().startsWith(u"Schlüsselbund nicht erreichbar"_s))
        << ausgang.beschreibung().toStdString();
    EXPECT_FALSE(VelmoraAPI::isSignedIn());
    // The event loop ran all the while.
    EXPECT_GE(puls.schlaege, int(uhr.elapsed() / 20 / 2));
    EXPECT_TRUE(m_peer.anfragen().isEmpty());

    // Once the keyring answers, the reading it started fills the memory and the call goes through.
    halt.weiter();
    EXPECT_TRUE(QTest::qWaitFor([] { return VelmoraAPI::isSignedIn(); }, 60000));
    const auto danach = warte(frage());
    EXPECT_TRUE(danach.ok()) << danach.beschreibung().toStdString();
    ASSERT_EQ(m_peer.anfragen(u"/api/llm"_s).size(), 1);
}

TEST_F(StummerSchluesselbund, OnceReadTheTokensServeEveryCallWithoutTheKeychain)
{
    anmelden();
    ASSERT_TRUE(warte(frage()).ok());
    AngehaltenerSchluesselbund halt;
    ASSERT_TRUE(halt.angehalten());
    for (int i = 0; i < 3; ++i) {
        const auto ausgang = warte(frage());
        EXPECT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    }
    EXPECT_EQ(m_peer.anfragen(u"/api/llm"_s).size(), 4);
}

TEST_F(StummerSchluesselbund, SignOutForgetsAtOnceAndSaysTheKeychainDidNotAnswer)
{
    anmelden();
    ASSERT_TRUE(warte(frage()).ok());
    AngehaltenerSchluesselbund halt;
    ASSERT_TRUE(halt.angehalten());
    QCoro::Task<void> abmelden = VelmoraAPI::signOut();
    const auto ausgang = warte(std::move(abmelden));
    ASSERT_NE(ausgang.fehlerAls<SchluesselbundFehler>(), nullptr);
    EXPECT_TRUE(ausgang.beschreibung().startsWith(u"Schlüsselbund nicht erreichbar"_s));
    // No call uses the tokens from the sign-out on, while they count as stored until the keychain
    // has removed them: a start now would find them.
    m_peer.vergiss();
    const auto frageDanach = warte(frage());
    ASSERT_NE(frageDanach.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(frageDanach.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
    EXPECT_TRUE(VelmoraAPI::isSignedIn());

    // The removal went on and is done once the keyring answers again; then the user is signed out.
    halt.weiter();
    EXPECT_TRUE(QTest::qWaitFor([] { return !VelmoraAPI::isSignedIn(); }, 60000));
    EXPECT_FALSE(imSchluesselbund(Sitzung::accessToken));
    EXPECT_FALSE(imSchluesselbund(Sitzung::refreshToken));
}

TEST_F(StummerSchluesselbund, SignOutOnTheAccountPageLeavesNoTokenWhenTheKeychainDoesNotAnswer)
{
    // Tokens of an older build in the plain file; the keychain stops answering before the sign-out.
    TempHome::write(m_home.data(u"session.json"_s), R"({"accessToken":"datei-zugang","refreshToken":"datei-erneuerung"})");
    ASSERT_TRUE(angemeldet());
    AngehaltenerSchluesselbund halt;
    ASSERT_TRUE(halt.angehalten());
    AnmeldeAblauf::setzeWortung({});
    AnmeldeAblauf ablauf;
    ASSERT_TRUE(ablauf.angemeldet());

    ablauf.abmelden();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ablauf.fehler().isEmpty(); }, 60000));
    EXPECT_TRUE(ablauf.fehler().startsWith(u"Schlüsselbund nicht erreichbar"_s)) << ablauf.fehler().toStdString();
    // The keychain took the tokens over at the first reading and has not removed them yet.
    EXPECT_TRUE(ablauf.angemeldet());
    const QJsonObject datei = QJsonDocument::fromJson(TempHome::read(m_home.data(u"session.json"_s))).object();
    EXPECT_FALSE(datei.contains(u"accessToken"_s) || datei.contains(u"refreshToken"_s));

    // Once the keyring answers the removal is done, and the page follows.
    halt.weiter();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ablauf.angemeldet(); }, 60000));
    EXPECT_FALSE(imSchluesselbund(Sitzung::accessToken));
    EXPECT_FALSE(imSchluesselbund(Sitzung::refreshToken));
}

// The time limit and the race between the polish and an insert-now press, against the loopback
// web service where the polish needs one.
#include "core/DataStore.h"
#include "service/DienstTest.h"
#include "session/SessionController.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Signal = SessionController::Sofortsignal;

QCoro::Task<QThread*> warteAuf(std::shared_ptr<Signal> signal, bool* fertig)
{
    co_await signal->warte();
    *fertig = true;
    co_return QThread::currentThread();
}

QCoro::Task<void> bisSignal(std::shared_ptr<Signal> signal)
{
    co_await signal->warte();
}

/// A sleep that ends only when its signal fires: the test decides when the time is up.
SessionController::Schlaf schlafBis(std::shared_ptr<Signal> zeitUm)
{
    return [zeitUm](std::chrono::milliseconds) { return bisSignal(zeitUm); };
}

QCoro::Task<QString> wertNach(std::shared_ptr<Signal> freigabe, QString wert)
{
    co_await freigabe->warte();
    co_return wert;
}

QCoro::Task<QString> wirftSofort()
{
    throw DomainFehler(u"Test"_s, 7, u"kaputt"_s);
    co_return QString();
}

} // namespace

TEST(SofortsignalTest, WaitersResumeOnTheirOwnThreadNeverInsideTheFiringCall)
{
    auto signal = std::make_shared<Signal>();
    bool fertig = false;
    auto warten = warteAuf(signal, &fertig);
    std::thread feuer([signal] {
        signal->ausloesen();
        signal->ausloesen();
    });
    feuer.join();
    EXPECT_TRUE(signal->ausgeloest());
    EXPECT_FALSE(fertig) << "resumed from the event loop, not inside ausloesen";
    const auto ausgang = warte(std::move(warten));
    EXPECT_TRUE(fertig);
    EXPECT_EQ(ausgang.wert, QCoreApplication::instance()->thread());

    // A waiter that comes after the signal fired goes on at once.
    bool spaet = false;
    auto spaeter = warteAuf(signal, &spaet);
    EXPECT_TRUE(spaet);
}

TEST(FristTest, TheFirstToFinishDecides)
{
    // The operation ends first: its value; the limit passing later changes nothing.
    auto zeitUm = std::make_shared<Signal>();
    auto freigabe = std::make_shared<Signal>();
    auto ergebnis = SessionController::mitFrist(8, wertNach(freigabe, u"erkannt"_s), schlafBis(zeitUm));
    freigabe->ausloesen();
    const auto frueh = warte(std::move(ergebnis));
    zeitUm->ausloesen();
    QCoreApplication::processEvents();
    EXPECT_EQ(frueh.wert, u"erkannt"_s);

    // The limit passes first: FristAbgelaufen, and the late value is dropped.
    auto zeitUm2 = std::make_shared<Signal>();
    auto nie = std::make_shared<Signal>();
    auto haengt = SessionController::mitFrist(8, wertNach(nie, u"zu spät"_s), schlafBis(zeitUm2));
    zeitUm2->ausloesen();
    const auto spaet = warte(std::move(haengt));
    EXPECT_NE(spaet.fehlerAls<SessionController::FristAbgelaufen>(), nullptr);
    nie->ausloesen();
    QCoreApplication::processEvents();

    // An operation that fails at once: its own error.
    auto zeitUm3 = std::make_shared<Signal>();
    const auto kaputt = warte(SessionController::mitFrist(8, wirftSofort(), schlafBis(zeitUm3)));
    ASSERT_NE(kaputt.fehlerAls<DomainFehler>(), nullptr);
    EXPECT_EQ(kaputt.fehlerAls<DomainFehler>()->code(), 7);
    zeitUm3->ausloesen();
    QCoreApplication::processEvents();
}

TEST(FristTest, TheRealSleepEndsTheWait)
{
    auto nie = std::make_shared<Signal>();
    const SessionController::Schlaf echt = [](std::chrono::milliseconds dauer) {
        return Zeitgeber::echt()->schlafe(dauer);
    };
    const auto ausgang = warte(SessionController::mitFrist(0.01, wertNach(nie, u"x"_s), echt));
    EXPECT_NE(ausgang.fehlerAls<SessionController::FristAbgelaufen>(), nullptr);
    nie->ausloesen();
    QCoreApplication::processEvents();
}

class RennenTest : public DienstTest
{
protected:
    RennenTest() { anmelden(); }

    Cleaner cleaner() const
    {
        AppConfig config;
        config.polishLevel = PolishLevel::standard;
        return Cleaner(config, &m_store);
    }

    DataStore m_store;
};

TEST_F(RennenTest, AnInsertNowPressWinsOverARunningPolish)
{
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    auto sofort = std::make_shared<Signal>();
    auto rennen = SessionController::politurOderSofort(cleaner(), u"ähm hallo welt"_s, {}, {}, sofort);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    sofort->ausloesen();
    const auto ausgang = warte(std::move(rennen));
    EXPECT_EQ(ausgang.wert, u"Hallo welt"_s);
    EXPECT_EQ(m_peer.zurueckgehaltene().size(), 1) << "the polish was not waited for";
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"Poliert."})"));
}

TEST_F(RennenTest, AFinishedPolishWinsAndFiresTheSignal)
{
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::json(200, R"({"text":"Poliert."})"));
    auto sofort = std::make_shared<Signal>();
    const auto ausgang = warte(SessionController::politurOderSofort(cleaner(), u"hallo"_s, {}, {}, sofort));
    EXPECT_EQ(ausgang.wert, u"Poliert."_s);
    EXPECT_TRUE(sofort->ausgeloest());
    sofort->ausloesen(); // a late press changes nothing
    QCoreApplication::processEvents();
}

// The race tools under ThreadSanitizer: this program compiles the first-caller switch, the one-shot
// signal and the time limit with the sanitizer, and fires them from many threads at once.
#include "session/SessionController.h"
#include "support/Warte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Signal = SessionController::Sofortsignal;
constexpr int runden = 200;
constexpr int faeden = 6;

/// Starts `n` threads that wait for one another, then run `arbeit(i)` as close together as they can.
void gleichzeitig(int n, const std::function<void(int)>& arbeit)
{
    std::atomic<int> bereit = 0;
    std::vector<std::thread> alle;
    for (int i = 0; i < n; ++i)
        alle.emplace_back([&, i] {
            ++bereit;
            while (bereit.load() < n) {
            }
            arbeit(i);
        });
    for (auto& t : alle)
        t.join();
}

QCoro::Task<QThread*> warteAuf(std::shared_ptr<Signal> signal, std::shared_ptr<int> zaehler)
{
    co_await signal->warte();
    ++*zaehler;
    co_return QThread::currentThread();
}

QCoro::Task<void> bisSignal(std::shared_ptr<Signal> signal)
{
    co_await signal->warte();
}

QCoro::Task<QString> wertNach(std::shared_ptr<Signal> freigabe, QString wert)
{
    co_await freigabe->warte();
    co_return wert;
}

} // namespace

TEST(RennenUnterTsan, ExactlyOneCallerTakesTheSwitch)
{
    for (int runde = 0; runde < runden; ++runde) {
        SessionController::EinmalSchalter schalter;
        std::atomic<int> gewonnen = 0;
        gleichzeitig(faeden, [&](int) {
            if (schalter.nehmen())
                ++gewonnen;
        });
        ASSERT_EQ(gewonnen.load(), 1);
    }
}

TEST(RennenUnterTsan, ASignalFiredFromManyThreadsWakesEveryWaiterOnceOnItsOwnThread)
{
    for (int runde = 0; runde < runden / 4; ++runde) {
        auto signal = std::make_shared<Signal>();
        auto zaehler = std::make_shared<int>(0);
        std::vector<QCoro::Task<QThread*>> wartende;
        for (int i = 0; i < 3; ++i)
            wartende.push_back(warteAuf(signal, zaehler));
        // Waiters that come while the signal is being fired, from other threads, too.
        gleichzeitig(faeden, [&](int i) {
            if (i % 2 == 0)
                signal->ausloesen();
            else
                (void)signal->ausgeloest();
        });
        for (auto& w : wartende) {
            const auto ausgang = warte(std::move(w));
            ASSERT_TRUE(ausgang.ok());
            EXPECT_EQ(ausgang.wert, QCoreApplication::instance()->thread());
        }
        EXPECT_EQ(*zaehler, 3);
    }
}

TEST(RennenUnterTsan, TheLimitAndTheOperationFinishingTogetherGiveOneOutcome)
{
    int werte = 0;
    int abgelaufen = 0;
    for (int runde = 0; runde < runden; ++runde) {
        auto zeitUm = std::make_shared<Signal>();
        auto freigabe = std::make_shared<Signal>();
        auto ergebnis = SessionController::mitFrist(8, wertNach(freigabe, u"erkannt"_s),
                                                    [zeitUm](std::chrono::milliseconds) { return bisSignal(zeitUm); });
        gleichzeitig(2, [&](int i) { (i == 0 ? freigabe : zeitUm)->ausloesen(); });
        const auto ausgang = warte(std::move(ergebnis));
        if (ausgang.ok()) {
            EXPECT_EQ(ausgang.wert, u"erkannt"_s);
            ++werte;
        } else {
            EXPECT_TRUE(ausgang.fehlerAls<SessionController::FristAbgelaufen>());
            ++abgelaufen;
        }
    }
    EXPECT_EQ(werte + abgelaufen, runden);
}

#pragma once

#include "core/Einmalsignal.h"
#include "core/Fehler.h"
#include "recognition/Cleaner.h"

#include <QCoroTask>
#include <QList>
#include <QMutex>
#include <QString>

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

/// The owner of the dictation session. So far: the sentence any error is shown with, and the tools
/// of the take processing: a time limit and the race between the polish and an insert-now press.
class SessionController
{
public:
    /// First caller wins: exactly one of several racing parties goes on.
    class EinmalSchalter
    {
    public:
        /// True for the first caller only.
        bool nehmen();

    private:
        QMutex m_schloss;
        bool m_erledigt = false;
    };

    /// A take's one-shot insert-now signal: fired from any thread, its waiters resume on their own.
    using Sofortsignal = Einmalsignal;

    /// The time limit passed before the operation finished.
    class FristAbgelaufen : public Fehler
    {
    public:
        QString beschreibung() const override { return QStringLiteral("Zeitlimit überschritten"); }
    };

    /// Waits the given time; the take processing passes its scheduler's, tests their own.
    using Schlaf = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    /// A pause on a real timer of the calling thread.
    static QCoro::Task<void> echterSchlaf(std::chrono::milliseconds dauer);

    /// The operation's value or error, or `FristAbgelaufen` once `sekunden` have passed first. The
    /// operation is not stopped; its late outcome is dropped.
    template <typename T>
    static QCoro::Task<T> mitFrist(double sekunden, QCoro::Task<T> operation, Schlaf schlafen);

    /// The polished text, or the instantly cleaned one as soon as `sofort` fires first. The losing
    /// polish is not stopped; its text is dropped. Fires `sofort` when the polish ends. Never fails.
    static QCoro::Task<QString> politurOderSofort(Cleaner cleaner, QString raw, QString appName, QString bundleId,
                                                  std::shared_ptr<Sofortsignal> sofort);

    /// One short German sentence for any error: a service error's own message, the description of
    /// any other error of ours, fixed sentences for the common network failures. Callable on any thread.
    static QString verstaendlich(const std::exception_ptr& fehler);
    static QString verstaendlich(const std::exception& fehler);
};

namespace session_detail {

template <typename T>
struct FristStand {
    SessionController::EinmalSchalter schalter;
    SessionController::Sofortsignal fertig;
    std::optional<T> wert;
    std::exception_ptr fehler;
};

template <typename T>
QCoro::Task<void> fristArbeit(std::shared_ptr<FristStand<T>> stand, QCoro::Task<T> operation)
{
    std::optional<T> wert;
    std::exception_ptr fehler;
    try {
        T ergebnis = co_await operation;
        wert.emplace(std::move(ergebnis));
    } catch (...) {
        fehler = std::current_exception();
    }
    if (stand->schalter.nehmen()) {
        stand->wert = std::move(wert);
        stand->fehler = fehler;
        stand->fertig.ausloesen();
    }
}

template <typename T>
QCoro::Task<void> fristUhr(std::shared_ptr<FristStand<T>> stand, std::chrono::milliseconds frist,
                           SessionController::Schlaf schlafen)
{
    co_await schlafen(frist);
    if (stand->schalter.nehmen()) {
        stand->fehler = std::make_exception_ptr(SessionController::FristAbgelaufen());
        stand->fertig.ausloesen();
    }
}

} // namespace session_detail

template <typename T>
QCoro::Task<T> SessionController::mitFrist(double sekunden, QCoro::Task<T> operation, Schlaf schlafen)
{
    auto stand = std::make_shared<session_detail::FristStand<T>>();
    const auto frist = std::chrono::milliseconds(qint64(sekunden * 1000));
    // Both run on their own; whichever finishes first decides.
    session_detail::fristArbeit<T>(stand, std::move(operation));
    session_detail::fristUhr<T>(stand, frist, std::move(schlafen));
    co_await stand->fertig.warte();
    if (stand->fehler)
        std::rethrow_exception(stand->fehler);
    co_return T(*stand->wert);
}

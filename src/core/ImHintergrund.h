#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrentRun>

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

/// Runs `arbeit` on Qt's thread pool and awaits its result on the calling thread, which stays free
/// meanwhile; what `arbeit` throws is thrown here, unchanged.
template <typename Arbeit>
auto imHintergrund(Arbeit arbeit) -> QCoro::Task<std::invoke_result_t<Arbeit>>
{
    using T = std::invoke_result_t<Arbeit>;
    using Ergebnis = std::variant<T, std::exception_ptr>;
    QFuture<Ergebnis> lauf = QtConcurrent::run([arbeit = std::move(arbeit)]() -> Ergebnis {
        try {
            return arbeit();
        } catch (...) {
            return std::current_exception();
        }
    });
    Ergebnis ergebnis = co_await lauf;
    if (const auto* fehler = std::get_if<std::exception_ptr>(&ergebnis))
        std::rethrow_exception(*fehler);
    co_return std::move(std::get<T>(ergebnis));
}

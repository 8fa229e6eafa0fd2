#pragma once

#include "core/Fehler.h"

#include <QCoroTask>

#include <exception>
#include <optional>
#include <variant>

/// What a coroutine ended with: its value, or the exception it threw.
template <typename T>
struct Ausgang {
    using Wert = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Wert> wert;
    std::exception_ptr fehler;

    bool ok() const { return !fehler; }

    /// The thrown exception as `E`, or null when it threw nothing or something else.
    template <typename E>
    const E* fehlerAls() const
    {
        if (!fehler)
            return nullptr;
        try {
            std::rethrow_exception(fehler);
        } catch (const E& e) {
            // The exception object lives as long as `fehler` holds it (rethrow does not copy).
            return &e;
        } catch (...) {
            return nullptr;
        }
    }

    /// The German description of a thrown `Fehler`, empty otherwise.
    QString beschreibung() const
    {
        const auto* f = fehlerAls<Fehler>();
        return f ? f->beschreibung() : QString();
    }
};

namespace warte_detail {
template <typename T>
QCoro::Task<Ausgang<T>> fange(QCoro::Task<T> task)
{
    Ausgang<T> ausgang;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            ausgang.wert.emplace();
        } else
            ausgang.wert = co_await task;
    } catch (...) {
        ausgang.fehler = std::current_exception();
    }
    co_return ausgang;
}
} // namespace warte_detail

/// Runs the coroutine to its end in a nested event loop and returns how it ended. Throwing tasks
/// must go through here: `QCoro::waitFor` would wait forever for one that throws.
template <typename T>
auto warte(QCoro::Task<T> task)
{
    if constexpr (std::is_void_v<T>) {
        return QCoro::waitFor(warte_detail::fange<void>(std::move(task)));
    } else {
        return QCoro::waitFor(warte_detail::fange<T>(std::move(task)));
    }
}

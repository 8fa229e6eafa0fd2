#pragma once

#include <QList>
#include <QMutex>

#include <coroutine>
#include <functional>

/// A one-shot signal between threads: fired once from any thread, it stays fired; every waiter
/// (`co_await signal.warte()`) is resumed on its own thread's event loop, never inside `ausloesen`,
/// and a waiter that comes after the signal fired goes on at once.
class Einmalsignal
{
public:
    auto warte()
    {
        struct Warten {
            Einmalsignal* signal;
            bool await_ready() const { return signal->ausgeloest(); }
            bool await_suspend(std::coroutine_handle<> wartend) { return signal->anmelden(wartend); }
            void await_resume() const {}
        };
        return Warten{this};
    }
    /// Fires the signal; later calls change nothing.
    void ausloesen();
    bool ausgeloest() const;

private:
    // False when the signal fired meanwhile: the caller goes on without suspending.
    bool anmelden(std::coroutine_handle<> wartend);

    mutable QMutex m_schloss;
    bool m_ausgeloest = false;
    QList<std::function<void()>> m_wartende;
};

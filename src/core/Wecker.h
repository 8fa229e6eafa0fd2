#pragma once

#include <QObject>

#include <coroutine>

/// Lets one coroutine wait (`co_await wecker`) until another part of the same thread calls
/// `wecken`. A wake-up while nobody waits is kept for the next wait. The waiter is resumed from
/// the event loop, never inside `wecken`, and never after the Wecker has gone.
class Wecker
{
public:
    void wecken();

    auto operator co_await() noexcept
    {
        struct Warten {
            Wecker& wecker;
            bool await_ready() const noexcept { return wecker.m_geweckt; }
            void await_suspend(std::coroutine_handle<> wartend) noexcept { wecker.m_wartend = wartend; }
            void await_resume() noexcept { wecker.m_geweckt = false; }
        };
        return Warten{*this};
    }

private:
    QObject m_kontext; ///< posted resumptions are dropped with it
    std::coroutine_handle<> m_wartend;
    bool m_geweckt = false;
    bool m_geplant = false;
};

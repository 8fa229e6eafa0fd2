#pragma once

#include "core/Wecker.h"

#include <gio/gio.h>

#include <memory>

/// The answer to one asynchronous call of a GLib library (GIO, Evolution Data Server). It comes
/// through GLib's main context, which Qt's event loop runs on the main thread: hand `rueckruf` and
/// `daten()` to the call, `co_await` the answer, then take the call's result from `ergebnis()` with
/// its `_finish` function. Shared by the waiting coroutine and the callback, so either may end first.
class GlibAntwort : public std::enable_shared_from_this<GlibAntwort>
{
public:
    static std::shared_ptr<GlibAntwort> neu() { return std::make_shared<GlibAntwort>(); }

    GlibAntwort() = default;
    GlibAntwort(const GlibAntwort&) = delete;
    GlibAntwort& operator=(const GlibAntwort&) = delete;
    ~GlibAntwort();

    /// The callback to hand to the call.
    static void rueckruf(GObject* quelle, GAsyncResult* ergebnis, gpointer daten);
    /// Its data: one reference to this answer, which the callback gives up.
    gpointer daten() { return new std::shared_ptr<GlibAntwort>(shared_from_this()); }

    /// The result, once the answer is in.
    GAsyncResult* ergebnis() const { return m_ergebnis; }

    auto operator co_await() noexcept { return m_wecker.operator co_await(); }

private:
    Wecker m_wecker;
    GAsyncResult* m_ergebnis = nullptr;
};

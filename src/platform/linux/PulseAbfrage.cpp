#include "platform/linux/PulseAbfrage.h"

#include <QDeadlineTimer>

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

/// One turn of the main loop: waits for the server at most until `frist`, then handles what came.
/// (Iterating with `block` set would wait without a limit for a server that stopped answering.)
void drehe(pa_mainloop* schleife, const QDeadlineTimer& frist)
{
    const qint64 restUs = std::max<qint64>(0, frist.remainingTimeNSecs() / 1000);
    if (pa_mainloop_prepare(schleife, int(restUs)) < 0 || pa_mainloop_poll(schleife) < 0)
        return;
    pa_mainloop_dispatch(schleife);
}

} // namespace

PulseAbfrage::PulseAbfrage()
{
    m_schleife = pa_mainloop_new();
    m_kontext = pa_context_new(pa_mainloop_get_api(m_schleife), "Velmora");
    if (!m_kontext || pa_context_connect(m_kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return;
    const QDeadlineTimer frist(antwortZeitMs);
    while (!frist.hasExpired()) {
        const pa_context_state_t zustand = pa_context_get_state(m_kontext);
        if (zustand == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(zustand))
            break;
        drehe(m_schleife, frist);
    }
}

PulseAbfrage::~PulseAbfrage()
{
    if (m_kontext) {
        pa_context_disconnect(m_kontext);
        pa_context_unref(m_kontext);
    }
    if (m_schleife)
        pa_mainloop_free(m_schleife);
}

bool PulseAbfrage::bereit() const
{
    return m_kontext && pa_context_get_state(m_kontext) == PA_CONTEXT_READY;
}

bool PulseAbfrage::warte(std::initializer_list<pa_operation*> vorgaenge)
{
    const auto laeuft = [&] {
        return std::any_of(vorgaenge.begin(), vorgaenge.end(), [](pa_operation* vorgang) {
            return vorgang && pa_operation_get_state(vorgang) == PA_OPERATION_RUNNING;
        });
    };
    const QDeadlineTimer frist(antwortZeitMs);
    while (laeuft() && !frist.hasExpired())
        drehe(m_schleife, frist);
    bool fertig = true;
    for (pa_operation* vorgang : vorgaenge) {
        if (!vorgang) {
            fertig = false;
            continue;
        }
        if (pa_operation_get_state(vorgang) != PA_OPERATION_DONE) {
            fertig = false;
            pa_operation_cancel(vorgang);
        }
        pa_operation_unref(vorgang);
    }
    return fertig;
}

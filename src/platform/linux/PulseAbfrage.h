#pragma once

#include <initializer_list>

struct pa_context;
struct pa_mainloop;
struct pa_operation;

/// A connection of its own to the sound server, for questions asked on the calling thread: its own
/// main loop, iterated until each answer is in, each wait with a time limit. A server that does not
/// answer in time reads as none.
class PulseAbfrage
{
public:
    /// How long the connection and each answer may take.
    static constexpr int antwortZeitMs = 2000;

    PulseAbfrage();
    ~PulseAbfrage();
    PulseAbfrage(const PulseAbfrage&) = delete;
    PulseAbfrage& operator=(const PulseAbfrage&) = delete;

    pa_context* kontext() const { return m_kontext; }
    /// Whether the connection stands (it does not come back once the server went away).
    bool bereit() const;
    /// Runs the main loop until the operation is done, then releases it; false when it did not
    /// finish in time (it is cancelled then) or did not start.
    bool warte(pa_operation* vorgang) { return warte({vorgang}); }
    /// The same for operations asked for at once, within one time limit: true when all are done.
    bool warte(std::initializer_list<pa_operation*> vorgaenge);

private:
    pa_mainloop* m_schleife = nullptr;
    pa_context* m_kontext = nullptr;
};

#pragma once

#include <QByteArray>

#include <pulse/pulseaudio.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// The program's connection to the sound server for capture and the session's sounds: a main loop
/// on a thread of its own, the capture thread ("velmora.aufnahme"), and a context on it, connected
/// again when the server went away. It keeps the server's microphones by a subscription, so a take
/// finds them without asking. Every member but `geteilt`, the constructor and the destructor is
/// called with the loop's lock held (a `Sperre`).
class PulseVerbindung
{
public:
    /// An input of the server that is no monitor of an output.
    struct Mikrofon {
        QByteArray name;
        pa_sample_spec art{};
        /// What the server calls it for people (UTF-8).
        QByteArray beschreibung{};
    };
    /// The microphones in the server's order, and the name of the server's default input (which may
    /// be a monitor, and so none of them).
    struct Mikrofone {
        std::vector<Mikrofon> geraete;
        QByteArray standard;
    };

    /// The connection everything shares; it lives as long as one of its users.
    static std::shared_ptr<PulseVerbindung> geteilt();

    /// Starts the loop and connects without waiting.
    PulseVerbindung();
    ~PulseVerbindung();
    PulseVerbindung(const PulseVerbindung&) = delete;
    PulseVerbindung& operator=(const PulseVerbindung&) = delete;

    /// Holds the loop's lock; taken again on the loop's thread itself, it is the same lock.
    class Sperre
    {
    public:
        explicit Sperre(PulseVerbindung& v)
            : m_schleife(v.m_schleife)
        {
            pa_threaded_mainloop_lock(m_schleife);
        }
        ~Sperre() { pa_threaded_mainloop_unlock(m_schleife); }
        Sperre(const Sperre&) = delete;
        Sperre& operator=(const Sperre&) = delete;

    private:
        pa_threaded_mainloop* m_schleife;
    };

    /// The connected context, connecting again when the last connection failed; none when the
    /// server did not answer in time. Not on the loop's thread.
    pa_context* bereit();

    /// Runs `auftrag` with the connected context: at once when connected, else on the loop's
    /// thread once it is (connecting again when the last connection failed). Never waits; dropped
    /// when the connection fails.
    void sobaldBereit(std::function<void(pa_context*)> auftrag);

    /// The server's microphones; waits for the first list after a connection. None when the server
    /// did not answer in time. Not on the loop's thread.
    std::optional<Mikrofone> mikrofone();

    /// The input a take records from, as far as known now, without waiting: the server's default
    /// when it is a microphone, else the first microphone; none while nothing is known.
    std::optional<Mikrofon> imGebrauch() const;

    /// What is known of the microphones now, without waiting. A connection that failed is made
    /// anew in the background.
    enum class Stand { keinServer, verbindet, keinMikrofon, mikrofon };
    Stand stand();

    /// Waits, with the lock released meanwhile, until `fertig` holds or the server's answer time
    /// has passed. Callbacks wake it through `wecke`. Not on the loop's thread.
    void warte(const std::function<bool()>& fertig);

    /// Wakes a `warte`.
    static void wecke(void* schleife);

    /// Calls `geaendert` on the loop's thread, with its lock held, whenever a capture stream of the
    /// server comes, goes or changes, and after each connection. While someone watches, a server
    /// that went away is connected again every few seconds. The returned number ends the watch
    /// (`nichtMehrBeobachten`, with the lock held); once it returns, `geaendert` is not called.
    int beobachteAufnahmen(std::function<void()> geaendert);
    void nichtMehrBeobachten(int kennung);
    /// Seconds between two connections while someone watches and the server is gone.
    static constexpr int wiederVerbindenSekunden = 5;
    pa_threaded_mainloop* schleife() const { return m_schleife; }

private:
    void verbinde();
    void trenne();
    void zustandGeaendert();
    void frageServer();
    void frageQuelle(uint32_t index);
    void ereignis(pa_subscription_event_type_t art, uint32_t index);
    /// Runs the waiting jobs when connected, drops them when the connection failed.
    void auftraegeAbarbeiten();
    /// Subscribes to the server's changes; with `dannMelden` the watchers are told once the server
    /// has taken the subscription.
    void abonnieren(bool dannMelden = false);
    void aufnahmenGeaendert();
    void spaeterVerbinden();

    pa_threaded_mainloop* m_schleife;
    pa_context* m_kontext = nullptr;
    std::vector<std::function<void(pa_context*)>> m_wartend;
    // The microphones by the server's index, and whether the first list and server answer are in.
    std::map<uint32_t, Mikrofon> m_mikrofone;
    QByteArray m_standard;
    bool m_quellenDa = false;
    bool m_serverDa = false;
    std::map<int, std::function<void()>> m_beobachter;
    int m_naechsterBeobachter = 0;
    pa_time_event* m_wiederVerbinden = nullptr;
};

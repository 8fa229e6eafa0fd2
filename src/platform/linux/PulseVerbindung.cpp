#include "platform/linux/PulseVerbindung.h"

#include <utility>

namespace {

/// How long a caller waits for the sound server to answer.
constexpr pa_usec_t antwortZeitUs = 2'000'000;

} // namespace

std::shared_ptr<PulseVerbindung> PulseVerbindung::geteilt()
{
    static const std::shared_ptr<PulseVerbindung> eine = std::make_shared<PulseVerbindung>();
    return eine;
}

PulseVerbindung::PulseVerbindung()
    : m_schleife(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(m_schleife, "velmora.aufnahme");
    pa_threaded_mainloop_start(m_schleife);
    const Sperre sperre(*this);
    verbinde();
}

PulseVerbindung::~PulseVerbindung()
{
    {
        const Sperre sperre(*this);
        m_wartend.clear();
        m_beobachter.clear();
        if (m_wiederVerbinden)
            pa_threaded_mainloop_get_api(m_schleife)->time_free(std::exchange(m_wiederVerbinden, nullptr));
        trenne();
    }
    pa_threaded_mainloop_stop(m_schleife);
    pa_threaded_mainloop_free(m_schleife);
}

pa_context* PulseVerbindung::bereit()
{
    if (!m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)))
        verbinde();
    warte([this] {
        const pa_context_state_t zustand = pa_context_get_state(m_kontext);
        return zustand == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(zustand);
    });
    return pa_context_get_state(m_kontext) == PA_CONTEXT_READY ? m_kontext : nullptr;
}

void PulseVerbindung::sobaldBereit(std::function<void(pa_context*)> auftrag)
{
    if (!m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)))
        verbinde();
    const pa_context_state_t zustand = pa_context_get_state(m_kontext);
    if (zustand == PA_CONTEXT_READY)
        auftrag(m_kontext);
    else if (PA_CONTEXT_IS_GOOD(zustand))
        m_wartend.push_back(std::move(auftrag));
}

std::optional<PulseVerbindung::Mikrofone> PulseVerbindung::mikrofone()
{
    if (!bereit())
        return std::nullopt;
    warte([this] { return (m_quellenDa && m_serverDa) || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)); });
    if (!m_quellenDa || !m_serverDa)
        return std::nullopt;
    Mikrofone liste;
    liste.standard = m_standard;
    for (const auto& [index, mikrofon] : m_mikrofone)
        liste.geraete.push_back(mikrofon);
    return liste;
}

std::optional<PulseVerbindung::Mikrofon> PulseVerbindung::imGebrauch() const
{
    if (!m_quellenDa || !m_serverDa || m_mikrofone.empty())
        return std::nullopt;
    for (const auto& [index, mikrofon] : m_mikrofone) {
        if (mikrofon.name == m_standard)
            return mikrofon;
    }
    return m_mikrofone.begin()->second;
}

PulseVerbindung::Stand PulseVerbindung::stand()
{
    if (!m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext))) {
        verbinde();
        return Stand::keinServer;
    }
    if (pa_context_get_state(m_kontext) != PA_CONTEXT_READY || !m_quellenDa)
        return Stand::verbindet;
    return m_mikrofone.empty() ? Stand::keinMikrofon : Stand::mikrofon;
}

void PulseVerbindung::warte(const std::function<bool()>& fertig)
{
    struct Frist {
        pa_threaded_mainloop* schleife;
        bool abgelaufen = false;
    } frist{m_schleife};
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_schleife);
    timeval wann{};
    pa_timeval_add(pa_gettimeofday(&wann), antwortZeitUs);
    pa_time_event* wecker = api->time_new(
        api, &wann,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* daten) {
            auto* f = static_cast<Frist*>(daten);
            f->abgelaufen = true;
            pa_threaded_mainloop_signal(f->schleife, 0);
        },
        &frist);
    while (!fertig() && !frist.abgelaufen)
        pa_threaded_mainloop_wait(m_schleife);
    api->time_free(wecker);
}

void PulseVerbindung::wecke(void* schleife)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(schleife), 0);
}

void PulseVerbindung::verbinde()
{
    trenne();
    m_kontext = pa_context_new(pa_threaded_mainloop_get_api(m_schleife), "Velmora");
    pa_context_set_state_callback(
        m_kontext, [](pa_context*, void* selbst) { static_cast<PulseVerbindung*>(selbst)->zustandGeaendert(); }, this);
    // A failed connect leaves the context failed, which `bereit` reports.
    pa_context_connect(m_kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void PulseVerbindung::trenne()
{
    m_mikrofone.clear();
    m_quellenDa = false;
    m_serverDa = false;
    if (!m_kontext)
        return;
    pa_context_set_state_callback(m_kontext, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_kontext, nullptr, nullptr);
    pa_context_disconnect(m_kontext);
    pa_context_unref(m_kontext);
    m_kontext = nullptr;
}

void PulseVerbindung::zustandGeaendert()
{
    const pa_context_state_t zustand = pa_context_get_state(m_kontext);
    if (zustand == PA_CONTEXT_READY) {
        // Subscribed first, so no change between the lists and the subscription is missed.
        pa_context_set_subscribe_callback(
            m_kontext,
            [](pa_context*, pa_subscription_event_type_t art, uint32_t index, void* selbst) {
                static_cast<PulseVerbindung*>(selbst)->ereignis(art, index);
            },
            this);
        // What was recorded while there was no connection is not known: the watchers look again,
        // once the server has taken the subscription, so nothing falls between their look and it.
        abonnieren(true);
        frageServer();
        frageQuelle(PA_INVALID_INDEX);
    }
    if (!PA_CONTEXT_IS_GOOD(zustand)) {
        m_mikrofone.clear();
        m_quellenDa = false;
        m_serverDa = false;
        if (!m_beobachter.empty())
            spaeterVerbinden();
    }
    auftraegeAbarbeiten();
    wecke(m_schleife);
}

void PulseVerbindung::abonnieren(bool dannMelden)
{
    // The capture streams only while someone watches them: each one's changes would wake the loop.
    auto maske = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
    if (!m_beobachter.empty())
        maske = pa_subscription_mask_t(maske | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT);
    // The server answers once it has taken the subscription (a disconnect cancels the answer).
    pa_context_success_cb_t genommen = nullptr;
    if (dannMelden)
        genommen = [](pa_context*, int, void* selbst) { static_cast<PulseVerbindung*>(selbst)->aufnahmenGeaendert(); };
    if (pa_operation* vorgang = pa_context_subscribe(m_kontext, maske, genommen, this))
        pa_operation_unref(vorgang);
}

int PulseVerbindung::beobachteAufnahmen(std::function<void()> geaendert)
{
    const bool erster = m_beobachter.empty();
    const int kennung = ++m_naechsterBeobachter;
    m_beobachter.emplace(kennung, std::move(geaendert));
    if (!m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)))
        verbinde();
    else if (erster && pa_context_get_state(m_kontext) == PA_CONTEXT_READY)
        abonnieren(true);
    return kennung;
}

void PulseVerbindung::nichtMehrBeobachten(int kennung)
{
    m_beobachter.erase(kennung);
    if (m_beobachter.empty() && m_kontext && pa_context_get_state(m_kontext) == PA_CONTEXT_READY)
        abonnieren();
}

void PulseVerbindung::aufnahmenGeaendert()
{
    // A copy: a watcher may end its watch from its call.
    const auto beobachter = m_beobachter;
    for (const auto& [kennung, geaendert] : beobachter) {
        if (m_beobachter.contains(kennung))
            geaendert();
    }
}

void PulseVerbindung::spaeterVerbinden()
{
    if (m_wiederVerbinden)
        return;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_schleife);
    timeval wann{};
    pa_timeval_add(pa_gettimeofday(&wann), pa_usec_t(wiederVerbindenSekunden) * PA_USEC_PER_SEC);
    m_wiederVerbinden = api->time_new(
        api, &wann,
        [](pa_mainloop_api* a, pa_time_event* ereignis, const timeval*, void* daten) {
            auto* selbst = static_cast<PulseVerbindung*>(daten);
            a->time_free(ereignis);
            selbst->m_wiederVerbinden = nullptr;
            if (selbst->m_beobachter.empty())
                return;
            // Not from the failed context's own callback: it is freed here.
            if (!selbst->m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(selbst->m_kontext)))
                selbst->verbinde();
        },
        this);
}

void PulseVerbindung::auftraegeAbarbeiten()
{
    const pa_context_state_t zustand = pa_context_get_state(m_kontext);
    if (zustand != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(zustand))
        return;
    const auto auftraege = std::exchange(m_wartend, {});
    if (zustand == PA_CONTEXT_READY) {
        for (const auto& auftrag : auftraege)
            auftrag(m_kontext);
    }
}

void PulseVerbindung::frageServer()
{
    pa_operation* vorgang = pa_context_get_server_info(
        m_kontext,
        [](pa_context*, const pa_server_info* info, void* daten) {
            auto* selbst = static_cast<PulseVerbindung*>(daten);
            if (info)
                selbst->m_standard = info->default_source_name ? QByteArray(info->default_source_name) : QByteArray();
            selbst->m_serverDa = true;
            wecke(selbst->m_schleife);
        },
        this);
    if (vorgang)
        pa_operation_unref(vorgang);
}

void PulseVerbindung::frageQuelle(uint32_t index)
{
    const auto antwort = [](pa_context*, const pa_source_info* info, int ende, void* daten) {
        auto* selbst = static_cast<PulseVerbindung*>(daten);
        if (ende != 0) {
            selbst->m_quellenDa = true;
            wecke(selbst->m_schleife);
            return;
        }
        if (!info)
            return;
        if (info->monitor_of_sink != PA_INVALID_INDEX)
            selbst->m_mikrofone.erase(info->index);
        else
            selbst->m_mikrofone[info->index] =
                Mikrofon{.name = QByteArray(info->name),
                         .art = info->sample_spec,
                         .beschreibung = info->description ? QByteArray(info->description) : QByteArray()};
    };
    pa_operation* vorgang = index == PA_INVALID_INDEX
                                ? pa_context_get_source_info_list(m_kontext, antwort, this)
                                : pa_context_get_source_info_by_index(m_kontext, index, antwort, this);
    if (vorgang)
        pa_operation_unref(vorgang);
}

void PulseVerbindung::ereignis(pa_subscription_event_type_t art, uint32_t index)
{
    const auto welche = art & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto was = art & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (welche == PA_SUBSCRIPTION_EVENT_SERVER)
        frageServer();
    else if (welche == PA_SUBSCRIPTION_EVENT_SOURCE && was == PA_SUBSCRIPTION_EVENT_REMOVE)
        m_mikrofone.erase(index);
    else if (welche == PA_SUBSCRIPTION_EVENT_SOURCE)
        frageQuelle(index);
    else if (welche == PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT)
        aufnahmenGeaendert();
}

#include "platform/linux/PulseMikrofonbelegung.h"

#include "core/ImHintergrund.h"
#include "platform/linux/PulseAbfrage.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>

#include <pulse/pulseaudio.h>

namespace {

/// What the two lists of the server say, gathered as their answers come in.
struct Antwort {
    QSet<uint32_t> monitore; ///< the indices of the sources that are an output's monitor
    struct Strom {
        uint32_t quelle;
        Aufnahmestrom strom;
    };
    QList<Strom> stroeme;
};

qint64 prozessVon(const pa_proplist* eigenschaften)
{
    const char* wert = eigenschaften ? pa_proplist_gets(eigenschaften, PA_PROP_APPLICATION_PROCESS_ID) : nullptr;
    bool ok = false;
    const qint64 pid = wert ? QByteArray(wert).toLongLong(&ok) : 0;
    return ok && pid > 0 ? pid : 0;
}

} // namespace

struct PulseMikrofonbelegung::Zustand {
    QMutex schloss;
    std::unique_ptr<PulseAbfrage> verbindung;

    std::optional<QList<Aufnahmestrom>> stroeme();
    bool belegt()
    {
        const auto liste = stroeme();
        return liste && Mikrofonbelegung::belegt(*liste, QCoreApplication::applicationPid());
    }
};

PulseMikrofonbelegung::PulseMikrofonbelegung()
    : m_zustand(std::make_shared<Zustand>())
{}

PulseMikrofonbelegung::~PulseMikrofonbelegung() = default;

bool PulseMikrofonbelegung::belegt()
{
    return m_zustand->belegt();
}

QCoro::Task<bool> PulseMikrofonbelegung::frage()
{
    // Handed on, not awaited here: this compiler destroys a lambda that is a temporary of a
    // co_await expression twice, and with it the state's share held by its capture.
    return imHintergrund([zustand = m_zustand] { return zustand->belegt(); });
}

std::optional<QList<Aufnahmestrom>> PulseMikrofonbelegung::stroeme()
{
    return m_zustand->stroeme();
}

std::optional<QList<Aufnahmestrom>> PulseMikrofonbelegung::Zustand::stroeme()
{
    const QMutexLocker sperre(&schloss);
    // The first question connects; a server that went away (or was restarted) is asked on a new
    // connection.
    if (!verbindung || !verbindung->bereit())
        verbindung = std::make_unique<PulseAbfrage>();
    if (!verbindung->bereit())
        return std::nullopt;

    // Both lists are asked for at once; the server answers them in order.
    Antwort antwort;
    pa_context* kontext = verbindung->kontext();
    pa_operation* quellen = pa_context_get_source_info_list(
        kontext,
        [](pa_context*, const pa_source_info* info, int ende, void* daten) {
            if (ende == 0 && info && info->monitor_of_sink != PA_INVALID_INDEX)
                static_cast<Antwort*>(daten)->monitore.insert(info->index);
        },
        &antwort);
    pa_operation* ausgaenge = pa_context_get_source_output_info_list(
        kontext,
        [](pa_context*, const pa_source_output_info* info, int ende, void* daten) {
            if (ende != 0 || !info)
                return;
            Aufnahmestrom strom;
            strom.pid = prozessVon(info->proplist);
            strom.angehalten = info->corked != 0;
            static_cast<Antwort*>(daten)->stroeme.append({info->source, strom});
        },
        &antwort);
    if (!verbindung->warte({quellen, ausgaenge}))
        return std::nullopt;

    QList<Aufnahmestrom> ergebnis;
    ergebnis.reserve(antwort.stroeme.size());
    for (Antwort::Strom& s : antwort.stroeme) {
        s.strom.vomMonitor = antwort.monitore.contains(s.quelle);
        ergebnis.append(s.strom);
    }
    return ergebnis;
}

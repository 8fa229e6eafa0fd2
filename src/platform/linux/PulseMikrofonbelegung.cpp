#include "platform/linux/PulseMikrofonbelegung.h"

#include "core/ImHintergrund.h"
#include "platform/linux/PulseAbfrage.h"
#include "platform/linux/PulseVerbindung.h"

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <atomic>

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

/// A watch of the capture streams on the shared connection. The server's changes come in bursts;
/// they are handed to the watcher's thread as one call until it has run.
struct PulseMikrofonbelegung::Beobachtung {
    std::shared_ptr<PulseVerbindung> verbindung;
    int kennung = 0;
    struct Ziel {
        QObject* kontext;
        std::function<void()> geaendert;
        std::atomic<bool> unterwegs = false;
    };
    std::shared_ptr<Ziel> ziel;

    Beobachtung(std::shared_ptr<PulseVerbindung> v, QObject* kontext, std::function<void()> geaendert)
        : verbindung(std::move(v))
        , ziel(std::make_shared<Ziel>(kontext, std::move(geaendert)))
    {
        const PulseVerbindung::Sperre sperre(*verbindung);
        kennung = verbindung->beobachteAufnahmen([ziel = ziel] {
            if (ziel->unterwegs.exchange(true))
                return;
            // The context lives while the watch does, and the watch ends under this lock.
            QMetaObject::invokeMethod(
                ziel->kontext,
                [ziel] {
                    ziel->unterwegs = false;
                    ziel->geaendert();
                },
                Qt::QueuedConnection);
        });
    }
    ~Beobachtung()
    {
        const PulseVerbindung::Sperre sperre(*verbindung);
        verbindung->nichtMehrBeobachten(kennung);
    }
};

PulseMikrofonbelegung::PulseMikrofonbelegung(std::shared_ptr<PulseVerbindung> verbindung)
    : m_zustand(std::make_shared<Zustand>())
    , m_verbindung(std::move(verbindung))
{}

PulseMikrofonbelegung::~PulseMikrofonbelegung() = default;

bool PulseMikrofonbelegung::beobachten(QObject* kontext, std::function<void()> geaendert)
{
    m_beobachtung.reset();
    if (kontext && geaendert)
        m_beobachtung = std::make_unique<Beobachtung>(m_verbindung ? m_verbindung : PulseVerbindung::geteilt(), kontext,
                                                      std::move(geaendert));
    return true;
}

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

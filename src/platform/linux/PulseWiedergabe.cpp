#include "platform/linux/PulseWiedergabe.h"

#include "core/Fehler.h"
#include "media/PcmLeser.h"
#include "platform/linux/PulseVerbindung.h"

#include <QMetaObject>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int wiedergabeRate = 16000;
/// The buffer the stream asks the server for: with the server's default of about 2 s the output
/// may run that far behind and the drain below be told that much off the audible end; this is
/// short enough for neither, long enough not to run dry on a busy machine.
constexpr pa_usec_t pufferUs = 50'000;

QByteArray dekodiere(const QString& pfad)
{
    PcmLeser leser(pfad, wiedergabeRate);
    QByteArray daten;
    for (;;) {
        const std::vector<qint16> stueck = leser.lies(wiedergabeRate);
        if (stueck.empty())
            break;
        daten.append(reinterpret_cast<const char*>(stueck.data()), qsizetype(stueck.size() * sizeof(qint16)));
    }
    return daten;
}

} // namespace

struct PulseWiedergabe::Lauf {
    PulseWiedergabe* wiedergabe;
    std::uint64_t nummer;
    pa_stream* strom = nullptr;
    QByteArray daten;
    qsizetype geschrieben = 0;
    /// The wait for the server to play out, once all is written.
    pa_operation* ausklang = nullptr;
    bool gemeldet = false;

    /// Tells the main thread once that this playback has ended, played out or failed.
    void melde()
    {
        if (std::exchange(gemeldet, true))
            return;
        PulseWiedergabe* ziel = wiedergabe;
        const std::uint64_t n = nummer;
        // Dropped with the object: its destructor closes the stream first, under the lock.
        QMetaObject::invokeMethod(ziel, [ziel, n] { ziel->zuEnde(n); }, Qt::QueuedConnection);
    }

    void schreibe(size_t anzahl)
    {
        const qsizetype n = std::min(qsizetype(anzahl), daten.size() - geschrieben);
        if (n > 0
            && pa_stream_write(strom, daten.constData() + geschrieben, size_t(n), nullptr, 0, PA_SEEK_RELATIVE) == 0)
            geschrieben += n;
        if (geschrieben < daten.size())
            return;
        pa_stream_set_write_callback(strom, nullptr, nullptr);
        // Done once the server has played everything, not when it has taken the last byte.
        ausklang = pa_stream_drain(
            strom,
            [](pa_stream*, int, void* lauf) {
                auto* l = static_cast<Lauf*>(lauf);
                pa_operation_unref(std::exchange(l->ausklang, nullptr));
                l->melde();
            },
            this);
        if (!ausklang)
            melde();
    }

    /// Stops and ends the stream.
    void schliesse()
    {
        if (ausklang) {
            pa_operation_cancel(ausklang);
            pa_operation_unref(std::exchange(ausklang, nullptr));
        }
        pa_stream_set_state_callback(strom, nullptr, nullptr);
        pa_stream_set_write_callback(strom, nullptr, nullptr);
        pa_stream_disconnect(strom);
        pa_stream_unref(strom);
    }
};

PulseWiedergabe::PulseWiedergabe(QObject* parent)
    : Wiedergabe(parent)
    , m_verbindung(PulseVerbindung::geteilt())
{}

PulseWiedergabe::~PulseWiedergabe()
{
    stopp();
}

void PulseWiedergabe::spiele(const QString& pfad)
{
    stopp();
    QByteArray daten;
    try {
        daten = dekodiere(pfad);
    } catch (const DomainFehler& fehler) {
        throw DomainFehler(u"Wiedergabe"_s, 1, PcmLeser::nurDeutsch(fehler));
    }
    if (daten.isEmpty())
        throw DomainFehler(u"Wiedergabe"_s, 2, u"Die Aufnahme enthält keinen Ton."_s);

    const PulseVerbindung::Sperre sperre(*m_verbindung);
    pa_context* kontext = m_verbindung->bereit();
    if (!kontext)
        throw DomainFehler(u"Wiedergabe"_s, 3, u"Es gibt keine Tonausgabe."_s);
    const pa_sample_spec art{.format = PA_SAMPLE_S16LE, .rate = wiedergabeRate, .channels = 1};
    pa_stream* strom = pa_stream_new(kontext, "Velmora", &art, nullptr);
    if (!strom)
        throw DomainFehler(u"Wiedergabe"_s, 4, u"Die Tonausgabe nimmt nichts an."_s);
    auto* lauf = new Lauf{.wiedergabe = this, .nummer = ++m_nummer, .strom = strom, .daten = std::move(daten)};
    pa_stream_set_state_callback(
        strom,
        [](pa_stream* s, void* l) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
                static_cast<Lauf*>(l)->melde();
        },
        lauf);
    pa_stream_set_write_callback(
        strom, [](pa_stream*, size_t anzahl, void* l) { static_cast<Lauf*>(l)->schreibe(anzahl); }, lauf);
    const pa_buffer_attr puffer{.maxlength = uint32_t(-1),
                                .tlength = uint32_t(pa_usec_to_bytes(pufferUs, &art)),
                                .prebuf = uint32_t(-1),
                                .minreq = uint32_t(-1),
                                .fragsize = uint32_t(-1)};
    if (pa_stream_connect_playback(strom, nullptr, &puffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        lauf->schliesse();
        delete lauf;
        throw DomainFehler(u"Wiedergabe"_s, 4, u"Die Tonausgabe nimmt nichts an."_s);
    }
    m_lauf = lauf;
}

void PulseWiedergabe::stopp()
{
    if (!m_lauf)
        return;
    const PulseVerbindung::Sperre sperre(*m_verbindung);
    m_lauf->schliesse();
    delete std::exchange(m_lauf, nullptr);
}

bool PulseWiedergabe::laeuft() const
{
    return m_lauf != nullptr;
}

void PulseWiedergabe::zuEnde(std::uint64_t nummer)
{
    // A stop or a new playback since then: that one's end is no end of this.
    if (!m_lauf || m_lauf->nummer != nummer)
        return;
    stopp();
    Q_EMIT beendet();
}

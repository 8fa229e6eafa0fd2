#include "platform/linux/PulseAufnahmegeraet.h"

#include "core/Fehler.h"

#include <QMediaDevices>

#include <pulse/pulseaudio.h>

#include <cstring>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/// How long a start waits for the sound server to answer.
constexpr pa_usec_t antwortZeitUs = 2'000'000;

pa_sample_format_t pulseArt(Probenart art)
{
    switch (art) {
    case Probenart::UInt8:
        return PA_SAMPLE_U8;
    case Probenart::Int16:
        return PA_SAMPLE_S16NE;
    case Probenart::Int32:
        return PA_SAMPLE_S32NE;
    case Probenart::Float32:
        return PA_SAMPLE_FLOAT32NE;
    case Probenart::Andere:
        break;
    }
    return PA_SAMPLE_INVALID;
}

Probenart unsereArt(QAudioFormat::SampleFormat art)
{
    switch (art) {
    case QAudioFormat::UInt8:
        return Probenart::UInt8;
    case QAudioFormat::Int16:
        return Probenart::Int16;
    case QAudioFormat::Int32:
        return Probenart::Int32;
    case QAudioFormat::Float:
        return Probenart::Float32;
    default:
        return Probenart::Andere;
    }
}

QAudioFormat::SampleFormat qtArt(Probenart art)
{
    switch (art) {
    case Probenart::UInt8:
        return QAudioFormat::UInt8;
    case Probenart::Int16:
        return QAudioFormat::Int16;
    case Probenart::Int32:
        return QAudioFormat::Int32;
    case Probenart::Float32:
        return QAudioFormat::Float;
    case Probenart::Andere:
        break;
    }
    return QAudioFormat::Unknown;
}

/// The program's one connection to the sound server for capture: a main loop on a thread of its
/// own, the capture thread, and a context on it, connected again when the server went away. Every
/// member but the constructor is called with the loop's lock held.
class Verbindung
{
public:
    /// The connection every engine shares; it lives as long as one of them.
    static std::shared_ptr<Verbindung> geteilt()
    {
        static const std::shared_ptr<Verbindung> eine = std::make_shared<Verbindung>();
        return eine;
    }

    Verbindung()
        : m_schleife(pa_threaded_mainloop_new())
    {
        pa_threaded_mainloop_set_name(m_schleife, "velmora.aufnahme");
        pa_threaded_mainloop_start(m_schleife);
        const Sperre sperre(*this);
        verbinde();
    }

    ~Verbindung()
    {
        {
            const Sperre sperre(*this);
            trenne();
        }
        pa_threaded_mainloop_stop(m_schleife);
        pa_threaded_mainloop_free(m_schleife);
    }

    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    /// Holds the loop's lock; taken again on the capture thread itself, it is the same lock.
    class Sperre
    {
    public:
        explicit Sperre(Verbindung& v)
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
    /// server did not answer in time. Not on the capture thread.
    pa_context* bereit()
    {
        if (!m_kontext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_kontext)))
            verbinde();
        warte([this] {
            const pa_context_state_t zustand = pa_context_get_state(m_kontext);
            return zustand == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(zustand);
        });
        return pa_context_get_state(m_kontext) == PA_CONTEXT_READY ? m_kontext : nullptr;
    }

    /// Waits, with the lock released meanwhile, until `fertig` holds or the server's answer time
    /// has passed. Callbacks wake it through `wecke`. Not on the capture thread.
    void warte(const std::function<bool()>& fertig)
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

    /// Wakes a `warte`.
    static void wecke(void* schleife) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(schleife), 0); }
    pa_threaded_mainloop* schleife() const { return m_schleife; }

private:
    void verbinde()
    {
        trenne();
        m_kontext = pa_context_new(pa_threaded_mainloop_get_api(m_schleife), "Velmora");
        pa_context_set_state_callback(m_kontext, [](pa_context*, void* s) { wecke(s); }, m_schleife);
        // A failed connect leaves the context failed, which `bereit` reports.
        pa_context_connect(m_kontext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    }

    void trenne()
    {
        if (!m_kontext)
            return;
        pa_context_set_state_callback(m_kontext, nullptr, nullptr);
        pa_context_disconnect(m_kontext);
        pa_context_unref(m_kontext);
        m_kontext = nullptr;
    }

    pa_threaded_mainloop* m_schleife;
    pa_context* m_kontext = nullptr;
};

} // namespace

/// One take's record stream and tap. Its members are used with the connection's lock held.
struct PulseAufnahmegeraet::Strom {
    std::shared_ptr<Verbindung> verbindung = Verbindung::geteilt();
    pa_stream* strom = nullptr;
    QByteArray geraet;
    pa_sample_spec art{};
    PcmPuffer format;
    qsizetype blockBytes = 0;
    Abgriff abgriff;
    // Bytes read but not yet handed on (less than a frame, normally none), and the block handed
    // to the tap, whose bytes are reused from block to block.
    QByteArray rest;
    PcmPuffer block;
    bool spaeter = false;

    /// The fragments asked of the server, `us` microseconds long.
    pa_buffer_attr puffer(int us) const
    {
        return pa_buffer_attr{.maxlength = uint32_t(-1),
                              .tlength = uint32_t(-1),
                              .prebuf = uint32_t(-1),
                              .minreq = uint32_t(-1),
                              .fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(us), &art))};
    }

    /// Takes everything the server sent and hands it to the tap in blocks of whole frames.
    void lies()
    {
        while (pa_stream_readable_size(strom) > 0) {
            const void* daten = nullptr;
            size_t laenge = 0;
            if (pa_stream_peek(strom, &daten, &laenge) < 0 || laenge == 0)
                break;
            if (daten)
                rest.append(static_cast<const char*>(daten), qsizetype(laenge));
            else
                rest.append(qsizetype(laenge), '\0'); // a hole: silence keeps the time line
            pa_stream_drop(strom);
        }

        const int frameBytes = format.bytesProFrame();
        qsizetype anfang = 0;
        while (abgriff && rest.size() - anfang >= frameBytes) {
            const qsizetype n = std::min((rest.size() - anfang) / frameBytes * frameBytes, blockBytes);
            block.daten.resize(n);
            std::memcpy(block.daten.data(), rest.constData() + anfang, size_t(n));
            anfang += n;
            abgriff(block);
        }
        rest.remove(0, abgriff ? anfang : rest.size());

        // The first block is there: from now on fewer, longer fragments.
        if (!spaeter) {
            spaeter = true;
            const pa_buffer_attr laenger = puffer(spaetereFragmenteUs);
            if (pa_operation* vorgang = pa_stream_set_buffer_attr(strom, &laenger, nullptr, nullptr))
                pa_operation_unref(vorgang);
        }
    }

    void schliessen()
    {
        if (!strom)
            return;
        pa_stream_set_state_callback(strom, nullptr, nullptr);
        pa_stream_set_read_callback(strom, nullptr, nullptr);
        pa_stream_disconnect(strom);
        pa_stream_unref(strom);
        strom = nullptr;
        rest.resize(0);
    }
};

PulseAufnahmegeraet::PulseAufnahmegeraet()
    : m_strom(std::make_unique<Strom>())
{}

PulseAufnahmegeraet::~PulseAufnahmegeraet()
{
    stoppe();
}

void PulseAufnahmegeraet::waehleGeraet(const QByteArray& id)
{
    for (const QAudioDevice& g : QMediaDevices::audioInputs())
        if (g.id() == id)
            m_gewaehlt = g;
}

QAudioDevice PulseAufnahmegeraet::geraet() const
{
    return m_gewaehlt.isNull() ? QMediaDevices::defaultAudioInput() : m_gewaehlt;
}

PcmPuffer PulseAufnahmegeraet::eingabeformat()
{
    const QAudioDevice g = geraet();
    if (g.isNull())
        return PcmPuffer{.rate = 0, .kanaele = 0, .art = Probenart::Andere, .daten = {}};
    const QAudioFormat bevorzugt = g.preferredFormat();
    // Float is what the level and the converter work on; the server delivers it for any input.
    const bool float32 = g.supportedSampleFormats().contains(QAudioFormat::Float);
    return PcmPuffer{.rate = bevorzugt.sampleRate(),
                     .kanaele = bevorzugt.channelCount(),
                     .art = float32 ? Probenart::Float32 : unsereArt(bevorzugt.sampleFormat()),
                     .daten = {}};
}

void PulseAufnahmegeraet::installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff)
{
    const QAudioDevice g = geraet();
    QAudioFormat qformat;
    qformat.setSampleRate(format.rate);
    qformat.setChannelCount(format.kanaele);
    qformat.setSampleFormat(qtArt(format.art));
    const pa_sample_spec art{pulseArt(format.art), uint32_t(std::max(format.rate, 0)),
                             uint8_t(std::clamp(format.kanaele, 0, 255))};
    if (g.isNull() || !qformat.isValid() || !g.isFormatSupported(qformat) || !pa_sample_spec_valid(&art))
        throw std::runtime_error("the input cannot be captured in this format");

    Strom& s = *m_strom;
    const Verbindung::Sperre sperre(*s.verbindung);
    s.geraet = g.id();
    s.art = art;
    s.format = PcmPuffer{.rate = format.rate, .kanaele = format.kanaele, .art = format.art, .daten = {}};
    s.block = s.format;
    s.blockBytes = qsizetype(std::max(1, rahmen)) * format.bytesProFrame();
    s.abgriff = std::move(abgriff);
}

void PulseAufnahmegeraet::entferneAbgriff()
{
    const Verbindung::Sperre sperre(*m_strom->verbindung);
    m_strom->abgriff = nullptr;
}

void PulseAufnahmegeraet::starte()
{
    Strom& s = *m_strom;
    Verbindung& v = *s.verbindung;
    const Verbindung::Sperre sperre(v);
    const auto fehler = [](int code) {
        return DomainFehler(u"PulseAudio"_s, code, u"Das Mikrofon lässt sich nicht öffnen"_s);
    };
    if (s.strom)
        return;
    if (!pa_sample_spec_valid(&s.art))
        throw fehler(PA_ERR_INVALID);
    pa_context* kontext = v.bereit();
    if (!kontext)
        throw fehler(PA_ERR_CONNECTIONREFUSED);

    s.strom = pa_stream_new(kontext, "Velmora", &s.art, nullptr);
    if (!s.strom)
        throw fehler(pa_context_errno(kontext));
    s.spaeter = false;
    pa_stream_set_state_callback(s.strom, [](pa_stream*, void* schleife) { Verbindung::wecke(schleife); },
                                 v.schleife());
    pa_stream_set_read_callback(
        s.strom, [](pa_stream*, size_t, void* strom) { static_cast<Strom*>(strom)->lies(); }, &s);
    // The fragment length sets the source's latency too, so the first block comes after about 10 ms.
    const pa_buffer_attr kurz = s.puffer(ersteFragmenteUs);
    const bool verbunden = pa_stream_connect_record(s.strom, s.geraet.isEmpty() ? nullptr : s.geraet.constData(),
                                                    &kurz, PA_STREAM_ADJUST_LATENCY)
                           == 0;
    if (verbunden)
        v.warte([&s] { return pa_stream_get_state(s.strom) != PA_STREAM_CREATING; });
    if (!verbunden || pa_stream_get_state(s.strom) != PA_STREAM_READY) {
        const int code = pa_context_errno(kontext);
        s.schliessen();
        throw fehler(code != 0 ? code : PA_ERR_TIMEOUT);
    }
}

void PulseAufnahmegeraet::stoppe()
{
    const Verbindung::Sperre sperre(*m_strom->verbindung);
    m_strom->schliessen();
}

#include "platform/linux/PulseAufnahmegeraet.h"

#include "core/Fehler.h"

#include <pulse/pulseaudio.h>

#include <cstring>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

/// One take's record stream and tap. Its members are used with the connection's lock held.
struct PulseAufnahmegeraet::Strom {
    std::shared_ptr<PulseVerbindung> verbindung = PulseVerbindung::geteilt();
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
    const PulseVerbindung::Sperre sperre(*m_strom->verbindung);
    const std::optional<PulseVerbindung::Mikrofone> liste = m_strom->verbindung->mikrofone();
    if (!liste)
        return;
    for (const PulseVerbindung::Mikrofon& g : liste->geraete)
        if (g.name == id)
            m_gewaehlt = id;
}

std::optional<PulseVerbindung::Mikrofon> PulseAufnahmegeraet::geraet() const
{
    const std::optional<PulseVerbindung::Mikrofone> liste = m_strom->verbindung->mikrofone();
    if (!liste || liste->geraete.empty())
        return std::nullopt;
    // The chosen input while it is there, else the server's default, else (the default being a
    // monitor) the first microphone.
    for (const QByteArray& name : {m_gewaehlt, liste->standard}) {
        for (const PulseVerbindung::Mikrofon& g : liste->geraete)
            if (!name.isEmpty() && g.name == name)
                return g;
    }
    return liste->geraete.front();
}

PcmPuffer PulseAufnahmegeraet::eingabeformat()
{
    const PulseVerbindung::Sperre sperre(*m_strom->verbindung);
    const std::optional<PulseVerbindung::Mikrofon> g = geraet();
    if (!g)
        return PcmPuffer{.rate = 0, .kanaele = 0, .art = Probenart::Andere, .daten = {}};
    // Float is what the level and the converter work on; the server delivers it for any input.
    return PcmPuffer{.rate = int(g->art.rate), .kanaele = g->art.channels, .art = Probenart::Float32, .daten = {}};
}

void PulseAufnahmegeraet::installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff)
{
    Strom& s = *m_strom;
    const PulseVerbindung::Sperre sperre(*s.verbindung);
    const std::optional<PulseVerbindung::Mikrofon> g = geraet();
    const pa_sample_spec art{pulseArt(format.art), uint32_t(std::max(format.rate, 0)),
                             uint8_t(std::clamp(format.kanaele, 0, 255))};
    if (!g || !pa_sample_spec_valid(&art))
        throw std::runtime_error("the input cannot be captured in this format");

    s.geraet = g->name;
    s.art = art;
    s.format = PcmPuffer{.rate = format.rate, .kanaele = format.kanaele, .art = format.art, .daten = {}};
    s.block = s.format;
    s.blockBytes = qsizetype(std::max(1, rahmen)) * format.bytesProFrame();
    s.abgriff = std::move(abgriff);
}

void PulseAufnahmegeraet::entferneAbgriff()
{
    const PulseVerbindung::Sperre sperre(*m_strom->verbindung);
    m_strom->abgriff = nullptr;
}

void PulseAufnahmegeraet::starte()
{
    Strom& s = *m_strom;
    PulseVerbindung& v = *s.verbindung;
    const PulseVerbindung::Sperre sperre(v);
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
    pa_stream_set_state_callback(
        s.strom, [](pa_stream*, void* schleife) { PulseVerbindung::wecke(schleife); }, v.schleife());
    pa_stream_set_read_callback(
        s.strom, [](pa_stream*, size_t, void* strom) { static_cast<Strom*>(strom)->lies(); }, &s);
    // The fragment length sets the source's latency too, so the first block comes after about 10 ms.
    const pa_buffer_attr kurz = s.puffer(ersteFragmenteUs);
    const bool verbunden = pa_stream_connect_record(s.strom, s.geraet.isEmpty() ? nullptr : s.geraet.constData(), &kurz,
                                                    PA_STREAM_ADJUST_LATENCY)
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
    const PulseVerbindung::Sperre sperre(*m_strom->verbindung);
    m_strom->schliessen();
}

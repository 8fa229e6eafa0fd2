#include "platform/linux/PulseKlaenge.h"

#include "platform/linux/PulseVerbindung.h"

#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// A sound on its way to the server: its stream and how much of it is written.
struct Wiedergabe {
    PulseKlaenge::Zustand* zustand;
    std::size_t klang;
    pa_stream* strom = nullptr;
    QByteArray daten;
    qsizetype geschrieben = 0;
    /// The wait for the server to play out, once all is written.
    pa_operation* ausklang = nullptr;
};

} // namespace

/// The sounds and the stream of each that plays; used with the connection's lock held. The jobs
/// waiting for the connection hold it weakly, so nothing plays once the sounds are gone.
struct PulseKlaenge::Zustand {
    std::shared_ptr<PulseVerbindung> verbindung = PulseVerbindung::geteilt();
    std::array<std::optional<PulseKlaenge::Klangdaten>, 3> klaenge;
    std::array<Wiedergabe*, 3> laufend{};

    /// Stops and ends the stream of `w`.
    void schliesse(Wiedergabe* w)
    {
        // The server may still answer the play-out while the stream goes: the answer must find nothing.
        if (w->ausklang) {
            pa_operation_cancel(w->ausklang);
            pa_operation_unref(w->ausklang);
        }
        pa_stream_set_state_callback(w->strom, nullptr, nullptr);
        pa_stream_set_write_callback(w->strom, nullptr, nullptr);
        pa_stream_disconnect(w->strom);
        pa_stream_unref(w->strom);
        if (laufend[w->klang] == w)
            laufend[w->klang] = nullptr;
        delete w;
    }

    void spiele(pa_context* kontext, std::size_t klang, double lautstaerke)
    {
        const std::optional<PulseKlaenge::Klangdaten>& k = klaenge[klang];
        if (!k)
            return;
        if (laufend[klang])
            schliesse(laufend[klang]);
        pa_stream* strom = pa_stream_new(kontext, "Velmora", &k->art, nullptr);
        if (!strom)
            return;
        auto* w = new Wiedergabe{.zustand = this, .klang = klang, .strom = strom, .daten = k->daten};
        laufend[klang] = w;
        pa_stream_set_state_callback(
            strom,
            [](pa_stream* s, void* daten) {
                if (!PA_STREAM_IS_GOOD(pa_stream_get_state(s))) {
                    auto* w = static_cast<Wiedergabe*>(daten);
                    w->zustand->schliesse(w);
                }
            },
            w);
        pa_stream_set_write_callback(
            strom,
            [](pa_stream*, size_t anzahl, void* daten) {
                auto* w = static_cast<Wiedergabe*>(daten);
                w->zustand->schreibe(w, anzahl);
            },
            w);
        pa_cvolume lautheit;
        pa_cvolume_set(&lautheit, k->art.channels, pa_sw_volume_from_linear(lautstaerke));
        if (pa_stream_connect_playback(strom, nullptr, nullptr, PA_STREAM_NOFLAGS, &lautheit, nullptr) < 0)
            schliesse(w);
    }

    /// Writes what the server asks for; once all is written, the stream plays out and ends.
    void schreibe(Wiedergabe* w, size_t anzahl)
    {
        const qsizetype n = std::min(qsizetype(anzahl), w->daten.size() - w->geschrieben);
        if (n > 0
            && pa_stream_write(w->strom, w->daten.constData() + w->geschrieben, size_t(n), nullptr, 0, PA_SEEK_RELATIVE)
                   == 0)
            w->geschrieben += n;
        if (w->geschrieben < w->daten.size())
            return;
        pa_stream_set_write_callback(w->strom, nullptr, nullptr);
        // Draining also starts a sound shorter than the stream's buffer.
        w->ausklang = pa_stream_drain(
            w->strom,
            [](pa_stream*, int, void* daten) {
                auto* w = static_cast<Wiedergabe*>(daten);
                pa_operation_unref(std::exchange(w->ausklang, nullptr));
                w->zustand->schliesse(w);
            },
            w);
    }
};

QString PulseKlaenge::datei(Klang klang)
{
    switch (klang) {
    case Klang::Pop:
        return u":/velmora/klaenge/pop.wav"_s;
    case Klang::Tink:
        return u":/velmora/klaenge/tink.wav"_s;
    case Klang::Basso:
        return u":/velmora/klaenge/basso.wav"_s;
    }
    return {};
}

std::optional<PulseKlaenge::Klangdaten> PulseKlaenge::liesPcm(const QByteArray& datei)
{
    if (datei.size() < 12 || !datei.startsWith("RIFF") || datei.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<pa_sample_spec> art;
    std::optional<QByteArray> daten;
    for (qsizetype stelle = 12; stelle + 8 <= datei.size();) {
        const QByteArray kennung = datei.mid(stelle, 4);
        const qsizetype laenge = qFromLittleEndian<quint32>(datei.constData() + stelle + 4);
        const qsizetype anfang = stelle + 8;
        if (laenge > datei.size() - anfang)
            return std::nullopt;
        const char* inhalt = datei.constData() + anfang;
        if (kennung == "fmt " && laenge >= 16 && qFromLittleEndian<quint16>(inhalt) == 1) {
            const quint16 bits = qFromLittleEndian<quint16>(inhalt + 14);
            art = pa_sample_spec{.format = bits == 16  ? PA_SAMPLE_S16LE
                                           : bits == 8 ? PA_SAMPLE_U8
                                                       : PA_SAMPLE_INVALID,
                                 .rate = qFromLittleEndian<quint32>(inhalt + 4),
                                 .channels = uint8_t(qFromLittleEndian<quint16>(inhalt + 2))};
        } else if (kennung == "data") {
            daten = datei.mid(anfang, laenge);
        }
        stelle = anfang + laenge + (laenge & 1);
    }
    if (!art || !daten || !pa_sample_spec_valid(&*art))
        return std::nullopt;
    return Klangdaten{.art = *art, .daten = std::move(*daten)};
}

PulseKlaenge::PulseKlaenge()
    : m_zustand(std::make_shared<Zustand>())
{
    for (const Klang klang : {Klang::Pop, Klang::Tink, Klang::Basso}) {
        QFile wav(datei(klang));
        if (wav.open(QIODevice::ReadOnly))
            m_zustand->klaenge[std::size_t(klang)] = liesPcm(wav.readAll());
    }
}

PulseKlaenge::~PulseKlaenge()
{
    // Under the lock, so no job of the connection plays a sound of these any more.
    const std::shared_ptr<PulseVerbindung> verbindung = m_zustand->verbindung;
    const PulseVerbindung::Sperre sperre(*verbindung);
    for (Wiedergabe* w : m_zustand->laufend)
        if (w)
            m_zustand->schliesse(w);
    m_zustand.reset();
}

void PulseKlaenge::spiele(Klang klang, double lautstaerke)
{
    const auto index = std::size_t(klang);
    if (index >= m_zustand->klaenge.size())
        return;
    const double stufe = std::isnan(lautstaerke) ? 0.0 : std::clamp(lautstaerke, 0.0, 1.0);
    const PulseVerbindung::Sperre sperre(*m_zustand->verbindung);
    m_zustand->verbindung->sobaldBereit(
        [schwach = std::weak_ptr<Zustand>(m_zustand), index, stufe](pa_context* kontext) {
            if (const auto zustand = schwach.lock())
                zustand->spiele(kontext, index, stufe);
        });
}

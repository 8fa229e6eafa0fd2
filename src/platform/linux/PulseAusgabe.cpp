#include "platform/linux/PulseAusgabe.h"

#include "platform/linux/PulseAbfrage.h"

#include <pulse/pulseaudio.h>

namespace {

struct Geraet {
    bool gefunden = false;
    pa_cvolume lautstaerke{};
    bool stumm = false;
};

} // namespace

/// The connection, with the questions and changes the outputs need.
struct PulseAusgabe::Verbindung : PulseAbfrage {
    std::optional<Geraet> geraet(const QString& name)
    {
        if (!bereit())
            return std::nullopt;
        Geraet ergebnis;
        const QByteArray roh = name.toUtf8();
        auto* vorgang = pa_context_get_sink_info_by_name(
            kontext(), roh.constData(),
            [](pa_context*, const pa_sink_info* info, int ende, void* daten) {
                auto* g = static_cast<Geraet*>(daten);
                if (ende == 0 && info) {
                    g->gefunden = true;
                    g->lautstaerke = info->volume;
                    g->stumm = info->mute != 0;
                }
            },
            &ergebnis);
        if (!warte(vorgang) || !ergebnis.gefunden)
            return std::nullopt;
        return ergebnis;
    }

    /// Starts a change and waits for its answer: true when the server took it.
    template <typename Start>
    bool aendere(Start start)
    {
        if (!bereit())
            return false;
        int erfolg = 0;
        pa_operation* vorgang =
            start([](pa_context*, int ok, void* daten) { *static_cast<int*>(daten) = ok; }, &erfolg);
        return warte(vorgang) && erfolg != 0;
    }
};

PulseAusgabe::PulseAusgabe()
    : d(std::make_unique<Verbindung>())
{}

PulseAusgabe::~PulseAusgabe() = default;

std::optional<QString> PulseAusgabe::standardAusgabe()
{
    if (!d->bereit())
        return std::nullopt;
    std::optional<QString> name;
    auto* vorgang = pa_context_get_server_info(
        d->kontext(),
        [](pa_context*, const pa_server_info* info, void* daten) {
            if (info && info->default_sink_name)
                *static_cast<std::optional<QString>*>(daten) = QString::fromUtf8(info->default_sink_name);
        },
        &name);
    if (!d->warte(vorgang))
        return std::nullopt;
    return name;
}

std::optional<Ausgabe::Kanaele> PulseAusgabe::lautstaerke(const QString& geraet)
{
    const auto info = d->geraet(geraet);
    if (!info)
        return std::nullopt;
    Kanaele kanaele;
    for (int i = 0; i < info->lautstaerke.channels; ++i)
        kanaele.append(double(info->lautstaerke.values[i]) / PA_VOLUME_NORM);
    return kanaele;
}

bool PulseAusgabe::setzeLautstaerke(const QString& geraet, const Kanaele& kanaele)
{
    if (kanaele.isEmpty() || kanaele.size() > PA_CHANNELS_MAX)
        return false;
    pa_cvolume lautstaerke{};
    lautstaerke.channels = uint8_t(kanaele.size());
    for (int i = 0; i < kanaele.size(); ++i)
        lautstaerke.values[i] = pa_volume_t(qBound(0.0, kanaele[i], 4.0) * PA_VOLUME_NORM + 0.5);
    const QByteArray roh = geraet.toUtf8();
    return d->aendere([&](pa_context_success_cb_t fertig, void* daten) {
        return pa_context_set_sink_volume_by_name(d->kontext(), roh.constData(), &lautstaerke, fertig, daten);
    });
}

std::optional<bool> PulseAusgabe::stumm(const QString& geraet)
{
    const auto info = d->geraet(geraet);
    if (!info)
        return std::nullopt;
    return info->stumm;
}

bool PulseAusgabe::setzeStumm(const QString& geraet, bool stumm)
{
    const QByteArray roh = geraet.toUtf8();
    return d->aendere([&](pa_context_success_cb_t fertig, void* daten) {
        return pa_context_set_sink_mute_by_name(d->kontext(), roh.constData(), stumm ? 1 : 0, fertig, daten);
    });
}

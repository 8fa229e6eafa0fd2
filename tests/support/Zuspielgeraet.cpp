#include "support/Zuspielgeraet.h"

#include "core/Fehler.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

Aufnahmegeraet::Fabrik Zuspielung::fabrik()
{
    return [this] { return std::make_unique<ZuspielGeraet>(*this); };
}

bool Zuspielung::spiele(double sekunden, float wert)
{
    qint64 rest = std::llround(sekunden * format.rate);
    const qint64 groesse = format.rate / 20;
    while (rest > 0) {
        const qint64 n = std::min(rest, groesse);
        const PcmPuffer teil = block(format, n, wert);
        const QMutexLocker sperre(&schloss);
        if (!abgriff)
            return false;
        abgriff(teil);
        rest -= n;
    }
    return true;
}

bool Zuspielung::spiele(std::span<const qint16> samples)
{
    const PcmPuffer mono{.rate = 16000, .kanaele = 1, .art = Probenart::Int16, .daten = {}};
    const std::size_t groesse = 800;
    for (std::size_t i = 0; i < samples.size(); i += groesse) {
        const auto teil = samples.subspan(i, std::min(groesse, samples.size() - i));
        PcmPuffer p = mono;
        p.daten = QByteArray(reinterpret_cast<const char*>(teil.data()), qsizetype(teil.size_bytes()));
        const QMutexLocker sperre(&schloss);
        if (!abgriff)
            return false;
        abgriff(p);
    }
    return true;
}

void ZuspielGeraet::installiereAbgriff(int rahmen, const PcmPuffer&, Abgriff abgriff)
{
    if (m_z.abgriffFehlschlaege > 0) {
        --m_z.abgriffFehlschlaege;
        throw std::runtime_error("input format changed");
    }
    ++m_z.installiert;
    m_z.rahmen = rahmen;
    const QMutexLocker sperre(&m_z.schloss);
    m_z.abgriff = std::move(abgriff);
}

void ZuspielGeraet::entferneAbgriff()
{
    const QMutexLocker sperre(&m_z.schloss);
    m_z.abgriff = nullptr;
}

void ZuspielGeraet::starte()
{
    if (m_z.startFehler != 0) {
        if (m_z.startFehler > 0)
            --m_z.startFehler;
        throw DomainFehler(u"PulseAudio"_s, 1, u"Das Mikrofon lässt sich nicht öffnen"_s);
    }
}

PcmPuffer block(const PcmPuffer& format, qint64 frames, float wert)
{
    PcmPuffer p = format;
    p.daten = QByteArray(qsizetype(frames * p.bytesProFrame()), '\0');
    char* roh = p.daten.data();
    for (qint64 f = 0; f < frames; ++f) {
        const float v = f % 2 ? -wert : wert;
        for (int k = 0; k < p.kanaele; ++k) {
            const float s = k == 0 ? v : 0.0f;
            const qint64 i = f * p.kanaele + k;
            switch (p.art) {
            case Probenart::UInt8:
                roh[i] = char(quint8(std::lround(128.0f + s * 128.0f)));
                break;
            case Probenart::Int16: {
                const auto x = qint16(std::lround(s * 32767.0f));
                std::memcpy(roh + i * 2, &x, 2);
                break;
            }
            case Probenart::Int32: {
                const auto x = qint32(std::llround(double(s) * 2147483647.0));
                std::memcpy(roh + i * 4, &x, 4);
                break;
            }
            case Probenart::Float32:
                std::memcpy(roh + i * 4, &s, 4);
                break;
            case Probenart::Andere:
                break;
            }
        }
    }
    return p;
}

#include "media/WavSchreiber.h"

#include "core/Fehler.h"

#include <QFile>
#include <QtEndian>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int kopfBytes = 44;

std::array<char, kopfBytes> kopf(int rate, quint32 datenBytes)
{
    std::array<char, kopfBytes> k{};
    auto text = [&](int at, const char(&wort)[5]) { std::copy(wort, wort + 4, k.begin() + at); };
    auto zahl32 = [&](int at, quint32 wert) { qToLittleEndian(wert, k.data() + at); };
    auto zahl16 = [&](int at, quint16 wert) { qToLittleEndian(wert, k.data() + at); };
    text(0, "RIFF");
    zahl32(4, 36 + datenBytes);
    text(8, "WAVE");
    text(12, "fmt ");
    zahl32(16, 16);
    zahl16(20, 1); // linear PCM
    zahl16(22, 1); // mono
    zahl32(24, quint32(rate));
    zahl32(28, quint32(rate) * 2);
    zahl16(32, 2);
    zahl16(34, 16);
    text(36, "data");
    zahl32(40, datenBytes);
    return k;
}

} // namespace

struct WavSchreiber::Impl {
    QFile datei;
    int rate = 0;
    quint64 datenBytes = 0;
    bool offen = false;
};

WavSchreiber::WavSchreiber(const QString& pfad, int rate)
    : d(std::make_unique<Impl>())
{
    d->rate = rate;
    d->datei.setFileName(pfad);
    const auto k = kopf(rate, 0);
    if (rate <= 0 || !d->datei.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || d->datei.write(k.data(), kopfBytes) != kopfBytes)
        throw DomainFehler(u"Datei"_s, int(d->datei.error()), u"Die Aufnahmedatei konnte nicht angelegt werden"_s);
    d->offen = true;
}

WavSchreiber::~WavSchreiber()
{
    schliessen();
}

bool WavSchreiber::schreibe(std::span<const qint16> samples)
{
    if (!d->offen)
        return false;
    QByteArray bytes(qsizetype(samples.size() * 2), Qt::Uninitialized);
    qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), bytes.data());
    const qint64 geschrieben = d->datei.write(bytes);
    if (geschrieben > 0)
        d->datenBytes += quint64(geschrieben);
    return geschrieben == bytes.size();
}

bool WavSchreiber::schliessen()
{
    if (!d->offen)
        return true;
    d->offen = false;
    // A half sample written before a write error is not counted; a RIFF length is 32 bits.
    const quint32 daten = quint32(std::min<quint64>(d->datenBytes & ~quint64(1), 0xFFFFFFFFu - 36 - 1));
    const auto k = kopf(d->rate, daten);
    const bool ok = d->datei.seek(0) && d->datei.write(k.data(), kopfBytes) == kopfBytes && d->datei.flush();
    d->datei.close();
    return ok;
}

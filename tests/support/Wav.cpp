#include "support/Wav.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace wav {

QByteArray datei(int formatTag, int rate, int kanaele, int bits, const QByteArray& daten)
{
    QByteArray kopf(44, '\0');
    auto* k = reinterpret_cast<uchar*>(kopf.data());
    const int blockAlign = kanaele * bits / 8;
    std::memcpy(k, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + daten.size()), k + 4);
    std::memcpy(k + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, k + 16);
    qToLittleEndian<quint16>(quint16(formatTag), k + 20);
    qToLittleEndian<quint16>(quint16(kanaele), k + 22);
    qToLittleEndian<quint32>(quint32(rate), k + 24);
    qToLittleEndian<quint32>(quint32(rate * blockAlign), k + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), k + 32);
    qToLittleEndian<quint16>(quint16(bits), k + 34);
    std::memcpy(k + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(daten.size()), k + 40);
    return kopf + daten;
}

void schreiben(const QString& pfad, std::span<const qint16> samples, int rate)
{
    QByteArray daten(qsizetype(samples.size() * 2), '\0');
    qToLittleEndian<qint16>(samples.data(), qsizetype(samples.size()), daten.data());
    QFile file(pfad);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(datei(1, rate, 1, 16, daten)) < 0)
        qFatal("cannot write test file %s", qPrintable(pfad));
}

void duenn(const QString& pfad, const QByteArray& anfang, qint64 groesse)
{
    QFile file(pfad);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(anfang) != anfang.size()
        || !file.resize(groesse))
        qFatal("cannot write test file %s", qPrintable(pfad));
}

void endloseStille(const QString& pfad, qint64 groesse)
{
    QByteArray kopf = datei(1, 16000, 1, 16, {});
    // "As long as the file": the sizes of a WAV still being written.
    qToLittleEndian<quint32>(0xFFFFFFFF, reinterpret_cast<uchar*>(kopf.data()) + 4);
    qToLittleEndian<quint32>(0xFFFFFFFF, reinterpret_cast<uchar*>(kopf.data()) + 40);
    duenn(pfad, kopf, groesse);
}

} // namespace wav

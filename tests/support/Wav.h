#pragma once

#include <QByteArray>
#include <QString>

#include <span>

/// WAV files for tests, written without the program's own audio code.
namespace wav {

/// A canonical 44-byte header in front of `daten` (format tag 1: integer PCM, 3: float).
QByteArray datei(int formatTag, int rate, int kanaele, int bits, const QByteArray& daten);

/// Writes 16-bit mono PCM samples as a WAV file.
void schreiben(const QString& pfad, std::span<const qint16> samples, int rate);

/// A file of `groesse` bytes that takes no room on the disk: `anfang`, then zeros.
void duenn(const QString& pfad, const QByteArray& anfang, qint64 groesse);
/// A 16 kHz mono 16-bit WAV whose header leaves its length open, over `groesse` bytes of silence
/// that take no room on the disk: hours of audio to read.
void endloseStille(const QString& pfad, qint64 groesse);

} // namespace wav

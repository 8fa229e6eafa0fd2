#pragma once

#include "core/Abbruch.h"
#include "service/VelmoraAPI.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace VelmoraAPI {

/// The parts of the recognition upload below `sendeStueck` and `transcribe`.
namespace Hochladen {

/// The multipart form of one upload, byte for byte: the fields "language" and "polish" ("off"),
/// then the audio as "a.m4a" or "a.wav" after the file's extension.
QByteArray formular(const QByteArray& boundary, const QString& language, const QString& datei, const QByteArray& audio);

/// The value of the "language" field: empty for "auto" and for anything that is no language code.
QString sprachfeld(const QString& language);

/// The texts of a recording's pieces as one text: the non-empty ones in their order, joined by single
/// spaces, without white space at both ends.
QString verbinde(const QStringList& texte);

/// One upload of one audio file, without a piece retry; the recognised text, trimmed.
QCoro::Task<QString> sendeEinStueck(QString datei, QString language, Abbruch abbruch);

/// Uploads the pieces, at most four at a time, and returns their texts in piece order.
QCoro::Task<QStringList> parallelSenden(QStringList stuecke, QString language, Fortschritt fortschritt,
                                        Abbruch abbruch);

} // namespace Hochladen

} // namespace VelmoraAPI

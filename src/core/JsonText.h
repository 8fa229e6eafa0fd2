#pragma once

#include <QByteArray>
#include <QStringView>

/// Writing a data file's JSON text without building a `QJsonObject` first: the pieces come out
/// byte for byte as `QJsonDocument` writes them, so a file written either way is the same file.
namespace json {

/// Appends `text` in double quotes, escaped as `QJsonDocument` escapes it: the quote, the
/// backslash and the control characters below U+0020 (with their short forms where JSON has one),
/// everything else as UTF-8; a lone surrogate as a "\u" escape.
void zeichenkette(QByteArray& ziel, QStringView text);

/// Appends a number as `QJsonDocument` writes it ("null" for infinity and NaN).
void zahl(QByteArray& ziel, double wert);

} // namespace json

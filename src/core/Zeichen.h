#pragma once

#include <QString>

/// Text as the user sees it: characters are grapheme clusters ("é" written as e + accent is one).
namespace zeichen {

/// The first `anzahl` characters of `text` as the user sees them; the whole text when it is shorter.
QString anfang(const QString& text, int anzahl);

} // namespace zeichen

#pragma once

#include "meetings/Nachbesserung.h"

#include <QString>

#include <optional>

/// The note-taker's guards against text nobody said. Stateless: safe on any thread.
namespace mitschreiber {

/// Whether a recogniser invented `text` for a meeting in the language `sprache` ("de", "zh", ...):
/// an empty text; Chinese, Japanese or Korean script making up more than a fifth of it, unless the
/// meeting's language is one of these; a short text with a subtitle credit or a channel's farewell;
/// one word repeated all over; one character making up more than half of it.
bool istHalluzination(const QString& text, const QString& sprache);

/// The verdict on the re-recognised text `cloud` (none when the cloud failed) beside the live
/// transcript `bisher`: it replaces the transcript unless it is empty, invented or has fewer
/// than seven tenths of its words.
Nachbesserung pruefeNachbesserung(const QString& bisher, const std::optional<QString>& cloud, const QString& sprache);

} // namespace mitschreiber

#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>

/// The instant clean-up without a language model: snippets, dictionary, filler sounds, spacing and
/// punctuation, sentence starts. Synchronous, without state; may run on any thread.
namespace SofortPolitur {

/// The whole clean-up of `text` with the user's dictionary and snippets; `lauteEntfernen` also
/// removes German filler sounds ("ähm", "äh", ...). Never fails.
QString anwenden(const QString& text, const QList<DictEntry>& woerterbuch, const QList<Snippet>& snippets,
                 bool lauteEntfernen);

} // namespace SofortPolitur

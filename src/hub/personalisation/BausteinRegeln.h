#pragma once

#include "core/Records.h"
#include "hub/personalisation/Blattergebnis.h"

#include <optional>

/// The snippets page's rules: how a content is shown in its row and what the snippet sheet stores.
namespace BausteinRegeln {

/// The content on one line: every line feed shown as a space (the stored text keeps them).
QString einzeilig(const QString& inhalt);

/// "Sichern" of the snippet sheet: an empty trigger or content refuses and keeps the sheet open
/// (nothing is trimmed). A new snippet is appended; an edit replaces the first snippet with its id
/// in place, and writes nothing when it is gone. Triggers need not be unique.
Blattergebnis<Snippet> sichern(const QList<Snippet>& liste, const std::optional<Snippet>& baustein,
                               const QString& ausloeser, const QString& inhalt);

} // namespace BausteinRegeln

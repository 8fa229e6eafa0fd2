#pragma once

#include "core/Records.h"
#include "hub/personalisation/Blattergebnis.h"

#include <QStringList>

#include <optional>

/// The dictionary page's rules: how an entry is shown, the intro card's chips, and what the entry
/// sheet stores.
namespace WortRegeln {

/// An entry as its row shows it: the pair wrong → correct, or one text.
struct Anzeige {
    bool paar = false;
    QString links; ///< `wrong` of a pair, else the one text
    QString rechts; ///< `correct` of a pair, else empty
};

/// A pair only when `isTypo` and `wrong` is not empty; otherwise `correct`, or `wrong` when
/// `correct` is empty.
Anzeige anzeige(const DictEntry& eintrag);
/// The one text of an entry (row and chip alike): `correct`, or `wrong` when `correct` is empty.
QString einText(const DictEntry& eintrag);
/// The intro card's chips after "Neues Wort": the first five entries' texts, in stored order.
QStringList chips(const QList<DictEntry>& liste);

/// "Sichern" of the entry sheet with the fields `falsch` (heard) and `richtig` (written): both
/// empty refuses and keeps the sheet open (nothing is trimmed; spaces count). A new entry is
/// appended; an edit keeps `id`, `isTypo` and place, and writes nothing when the entry is gone.
Blattergebnis<DictEntry> sichern(const QList<DictEntry>& liste, const std::optional<DictEntry>& eintrag,
                                 const QString& falsch, const QString& richtig);

} // namespace WortRegeln

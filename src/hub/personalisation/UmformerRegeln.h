#pragma once

#include "core/Records.h"
#include "hub/personalisation/Blattergebnis.h"

#include <optional>

/// The transformers page's rules: the built-ins, the key labels, the flip of one rule, and what the
/// transformer sheet stores and deletes.
namespace UmformerRegeln {

/// The page and the sheet add a transformer only while the list holds fewer than this many.
inline constexpr qsizetype grenze = 8;

/// The line a new transformer's sheet shows when the list is full.
QString grenzSatz();

/// The two built-in transformers (title, instruction), in their order.
struct Vorlage {
    QString titel;
    QString anweisung;
};
const QList<Vorlage>& vorlagen();

/// "Standard anlegen": each built-in whose title no rule has (exact, case-sensitive) is appended
/// while the list holds at most 7 rules. One list per added built-in, each to be assigned in turn
/// (one write each); empty when nothing is added.
QList<QList<Rule>> standardAnlegen(const QList<Rule>& liste);

/// The key label of the card at `position` (from 0): "Alt+1" to "Alt+8", empty from the ninth on.
QString kuerzel(qsizetype position);

/// The list with the first rule of this id switched the other way; none when no rule has it.
std::optional<QList<Rule>> umschalten(QList<Rule> liste, const QUuid& id);

/// "Sichern": an empty title or instruction refuses and keeps the sheet open (nothing trimmed). A
/// new rule is appended switched on while the list holds fewer than 8; a full list keeps the sheet
/// open with `grenzSatz()` and writes nothing. An edit keeps `id`, `enabled` (as the sheet was
/// opened) and place; a rule that is gone closes the sheet without a write.
Blattergebnis<Rule> sichern(const QList<Rule>& liste, const std::optional<Rule>& regel, const QString& titel,
                            const QString& anweisung);

/// "Löschen": the list without every rule of this id, to be assigned even when none matched.
QList<Rule> loeschen(const QList<Rule>& liste, const QUuid& id);

} // namespace UmformerRegeln

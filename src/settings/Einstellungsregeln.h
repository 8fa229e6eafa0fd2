#pragma once

#include "core/Config.h"
#include "core/Shortcut.h"

#include <QList>
#include <QString>

/// The settings pages' texts that follow a setting, and the hotkey rows' refusals. Pure.
namespace Einstellungsregeln {

/// The "Kurzbefehle" row: "Halte <dictation hotkey> und sprich."
QString kurzbefehlHinweis(const AppConfig& config);
/// The German name of the language list's entry with this code; "Automatisch" for a code the list
/// does not hold.
QString sprachHinweis(const QString& code);
/// What becomes of the text after a dictation.
QString einfuegeHinweis(PasteMode modus);
/// When the old clipboard comes back.
QString zwischenablageHinweis(ClipboardRestore wahl);
/// What happens to other audio while dictating.
QString musikHinweis(DuckMode modus);

/// The calendar reminders' hint: the refusal while `abgelehnt`, else what is read while on, else
/// what switching on does.
QString kalenderHinweis(bool an, bool abgelehnt);

/// The calendar badge's three states.
enum class KalenderMarke { haken, ausgeschaltet, abgelehnt };
/// On with access: the check mark; denied access: "abgelehnt" whatever the switch says; else "ausgeschaltet".
KalenderMarke kalenderMarke(bool an, bool erlaubt, bool verweigert);

/// The chat workspace row: the workspace's address without scheme while a name is typed, else the
/// example sentence. `chatHost` is the chat service's domain.
QString arbeitsbereichHinweis(const QString& arbeitsbereich, const QString& chatHost);
/// The share-link row, naming the web service's host (left out when there is none).
QString linkHinweis(const QString& dienstHost);

/// The history deletion's report of `anzahl` recordings (one or more) it could not delete.
QString nichtGeloescht(qsizetype anzahl);

/// The hotkeys the recorder of `eigener` refuses: the four hotkeys of the record (dictation,
/// hands-free, agent, agent hands-free) without every one equal to `eigener`, in that order.
QList<Shortcut> andere(const AppConfig& config, const Shortcut& eigener);

} // namespace Einstellungsregeln

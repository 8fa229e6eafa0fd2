#pragma once

#include "core/Config.h"
#include "core/Schreibergebnis.h"

#include <QString>

/// The data folder and the settings file "config.json" in it.
namespace ConfigStore {

/// The data folder, in which every file of the stores and the token store lives. Created on first
/// access (mode 0700), taking over a copy of what the folder of earlier builds ("Drovanta") held,
/// but for its token file, whose tokens go to the keychain only. Computed anew at every access;
/// any thread may call it.
QString directory();

/// The folder of earlier builds ("Drovanta"), beside the data folder; it may not exist.
QString fruehererOrdner();

/// Makes the data folder ready for a run, once at start before anything saves there: creates it,
/// closes it to others (0700) and deletes the temporary files of saves a crash cut short.
/// Returns the folder.
QString oeffnen();

/// Writes the whole record to "config.json" (pretty-printed, keys sorted, owner-only, atomic).
/// A file there that could not be read as settings (see `load`), or holds a key whose value the
/// record cannot take, is first kept aside under a new name and reported (`Beiseite`). On failure
/// the previous file stays as it was.
Schreibergebnis save(const AppConfig& config);

/// The record with its four hotkeys made distinct: an earlier hotkey wins, a later duplicate gets
/// the first built-in hotkey no earlier one has taken.
AppConfig sanitized(AppConfig config);

/// The settings in use at launch: the record read from "config.json", made distinct, or the
/// built-in defaults when the file is missing, unreadable, a link or no JSON object (strictly: UTF-8
/// without a NUL byte, nothing after the object). Writes nothing.
AppConfig load();

} // namespace ConfigStore

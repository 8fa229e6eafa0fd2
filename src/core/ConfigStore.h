#pragma once

#include "core/Config.h"

#include <QString>

/// The data folder and the settings file "config.json" in it.
namespace ConfigStore {

/// The data folder, in which every file of the stores and the token store lives. Created on first
/// access (mode 0700), taking over a copy of what the folder of earlier builds ("Drovanta") held.
/// Computed anew at every access; any thread may call it.
QString directory();

/// Writes the whole record to "config.json" (pretty-printed, keys sorted, owner-only, atomic).
/// Failures are silent: the previous file then stays as it was.
void save(const AppConfig& config);

/// The record with its four hotkeys made distinct: an earlier hotkey wins, a later duplicate gets
/// the first built-in hotkey no earlier one has taken.
AppConfig sanitized(AppConfig config);

/// The settings in use at launch: the record read from "config.json", made distinct, or the
/// built-in defaults when the file is missing, unreadable or no JSON object. Writes nothing.
AppConfig load();

} // namespace ConfigStore

#pragma once

#include "core/Zeitgeber.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <functional>

/// Schedules `job` just past the next midnight in `zone` after `jetzt` (on the thread of
/// `kontext`, while it lives): views of "today" publish again when the day changes.
Termin nachMitternacht(Zeitgeber& zeit, const QDateTime& jetzt, const QTimeZone& zone, QObject* kontext,
                       std::function<void()> job);

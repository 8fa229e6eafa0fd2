#pragma once

#include <QLocale>

/// The program speaks German whatever the system's locale: every date, time and number the user
/// reads is written through this one locale, never through the system's.
namespace gebiet {

/// German as written in Germany.
const QLocale& deutsch();

} // namespace gebiet

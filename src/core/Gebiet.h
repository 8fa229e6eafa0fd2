#pragma once

#include <QLocale>
#include <QString>

/// The program speaks German whatever the system's locale: every date, time and number the user
/// reads is written through this one locale, never through the system's.
namespace gebiet {

/// German as written in Germany.
const QLocale& deutsch();

/// How a count's digits are written: plain ("1234"), or grouped as in German ("1.234").
enum class Ziffern { schlicht, gruppiert };

/// A count and what it counts, in the singular for exactly one and else in the plural: "1 Wort",
/// "0 Wörter", "1.234 Wörter". The words may go on ("Aufnahme konnte", "Aufnahmen konnten").
QString anzahl(qint64 anzahl, const QString& einzahl, const QString& mehrzahl, Ziffern ziffern = Ziffern::schlicht);

} // namespace gebiet

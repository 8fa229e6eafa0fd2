#pragma once

#include <QString>

#include <optional>

/// The rules of the team and plans pages over the account record. Pure functions.
namespace Kontoregeln {

/// The plan column marked current: 0 "Frei" for "free" or no record, 1 "Pro" for "pro", 2 "Team"
/// for "team", -1 for any other key ("enterprise", ""). Keys compare exactly.
int aktuelleSpalte(const std::optional<QString>& tarif);

/// Whether the usage bar is shown: a limit of at least 1.
bool zeigtNutzung(std::optional<qint64> limit);
/// The bar's share: used ÷ limit, held within [0, 1]; 0 without a limit of at least 1.
double nutzungsAnteil(qint64 genutzt, std::optional<qint64> limit);
/// The bar is red above 90 % of the limit (exactly 90 % is green).
bool nutzungKritisch(qint64 genutzt, std::optional<qint64> limit);
/// "<used> von <limit> Wörtern in diesem Monat", both numbers as recorded, grouped as German groups them ("1.200").
QString nutzungsZeile(qint64 genutzt, qint64 limit);

/// "Inhaber" for "owner", "Verwaltung" for "admin", else "Mitglied" (exact comparison).
QString rollenWort(const QString& rolle);
/// The team row's hint: role word, " · Tarif ", and the plan or "—".
QString teamHinweis(const QString& rolle, const QString& plan);

} // namespace Kontoregeln

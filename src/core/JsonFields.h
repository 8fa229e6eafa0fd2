#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QUuid>

#include <optional>

/// Typed reading of one key of a JSON object, as the data files store it. Each reader gives none
/// when the key is missing or its value has another type, so a record can tell "unreadable" apart.
namespace json {

std::optional<QString> string(const QJsonObject& object, QLatin1StringView key);
std::optional<bool> boolean(const QJsonObject& object, QLatin1StringView key);
std::optional<double> number(const QJsonObject& object, QLatin1StringView key);
/// A whole number that fits a signed 64-bit integer.
std::optional<qint64> integer(const QJsonObject& object, QLatin1StringView key);
/// A UUID in its text form, in any letter case.
std::optional<QUuid> uuid(const QJsonObject& object, QLatin1StringView key);
/// A date stored as seconds since 1 January 2001, 00:00 UTC.
std::optional<QDateTime> date(const QJsonObject& object, QLatin1StringView key);

/// The stored form of a UUID: upper-case hexadecimal in 8-4-4-4-12 groups, no braces.
QString fromUuid(const QUuid& id);
/// The stored form of a date: seconds since 1 January 2001, 00:00 UTC.
double fromDate(const QDateTime& date);

} // namespace json

#include "core/JsonFields.h"

#include <QJsonValue>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Seconds since 1 January 2001 beyond this (about 3000 years) are no date any file of ours wrote.
constexpr double kLargestDateSeconds = 1e11;

qint64 referenceMSecs()
{
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return reference;
}

} // namespace

namespace json {

std::optional<QString> string(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> boolean(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<double> number(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<qint64> integer(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // toInteger() answers its fallback for fractions and out-of-range values; try two fallbacks
    // so that a stored value equal to one of them is still recognised.
    const qint64 first = value.toInteger(0);
    if (first != 0 || value.toInteger(1) == 0)
        return first;
    return std::nullopt;
}

std::optional<QUuid> uuid(const QJsonObject& object, QLatin1StringView key)
{
    const auto text = string(object, key);
    if (!text)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*text);
    if (id.isNull() && *text != u"00000000-0000-0000-0000-000000000000"_s)
        return std::nullopt;
    return id;
}

std::optional<QDateTime> date(const QJsonObject& object, QLatin1StringView key)
{
    const auto seconds = number(object, key);
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > kLargestDateSeconds)
        return std::nullopt;
    const auto msecs = static_cast<qint64>(std::llround(*seconds * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(referenceMSecs() + msecs, Qt::UTC);
}

QString fromUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

double fromDate(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - referenceMSecs()) / 1000.0;
}

} // namespace json

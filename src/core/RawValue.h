#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>
#include <utility>

/// The stored names of an enumeration, all cases in their order. Each enumeration that is
/// written to a file specialises this with `static constexpr std::array<std::pair<E, QLatin1StringView>, N> cases`.
template <typename E>
struct RawValues;

/// Every case of an enumeration, in its order.
template <typename E>
constexpr auto allCases()
{
    std::array<E, RawValues<E>::cases.size()> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = RawValues<E>::cases[i].first;
    return result;
}

/// The name under which a case is stored.
template <typename E>
QString rawValue(E value)
{
    for (const auto& [kase, name] : RawValues<E>::cases) {
        if (kase == value)
            return QString(name);
    }
    return {};
}

/// The case stored under a name; none for a string that is no case's name.
template <typename E>
std::optional<E> fromRawValue(QStringView raw)
{
    for (const auto& [kase, name] : RawValues<E>::cases) {
        if (raw == name)
            return kase;
    }
    return std::nullopt;
}

#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

/// The store of the sign-in tokens: the keychain of the environment (the Secret Service), and the
/// token file "session.json" that earlier builds wrote into the data folder. That file is read as
/// it was written, and its tokens move into the keychain at the first contact, after which they
/// leave the file (and the file goes when nothing else is left in it). Nothing is kept in memory;
/// every call may run on any thread.
namespace Sitzung {

inline constexpr QLatin1StringView accessToken("accessToken");
inline constexpr QLatin1StringView refreshToken("refreshToken");

/// The token stored under `key`; none when it is absent or empty.
std::optional<QString> load(QLatin1StringView key);

/// Stores `value` under `key` in the keychain; an empty value removes it. Throws
/// `SchluesselbundFehler` when the keychain does not take it: tokens are never kept in a plain file.
void save(QLatin1StringView key, const QString& value);

} // namespace Sitzung

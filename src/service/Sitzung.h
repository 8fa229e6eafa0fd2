#pragma once

#include <QCoroTask>
#include <QLatin1StringView>
#include <QString>

#include <optional>

/// The store of the sign-in tokens. They live in the keychain of the environment (the Secret
/// Service), which is read once and then kept in memory: a call to the service never waits for the
/// keychain again. Every keychain call is awaited, never waited for on the spot, and only for
/// `Dienstumgebung::schluesselbundFrist`: a keychain that does not answer in time is "nicht
/// erreichbar" (its call goes on, and its answer is used when it comes). The token files
/// "session.json" that earlier builds wrote (into the data folder, and into the folder of the
/// builds before them) are read as they were written; their tokens move into the keychain at the
/// first reading and then leave the file (a file goes when nothing else is left in it). Whether the
/// user counts as signed in follows what is stored; `Sitzungsmelder` tells its changes. Main
/// thread only.
namespace Sitzung {

inline constexpr QLatin1StringView accessToken("accessToken");
inline constexpr QLatin1StringView refreshToken("refreshToken");

/// The token stored under `key`; none when it is absent. The first call reads the keychain; throws
/// `SchluesselbundFehler` when the keychain fails or does not answer in time and the token file
/// holds no such token either.
QCoro::Task<std::optional<QString>> laden(QLatin1StringView key);

/// Starts the first reading of the keychain, if none ran yet, without waiting for it.
void vorladen();

/// Whether a token is stored: one read from the keychain or stored there since, one a sign-out
/// has not yet removed from the keychain (the calls no longer use it), or, while the keychain
/// cannot be read, one in the older token file (which the calls then use). False until the
/// keychain has been read or its time limit has passed.
bool angemeldet();

/// Counts the sign-outs of this run. Work that began before a sign-out (a refresh, a sign-in)
/// hands the count it saw to `speichern`, which then stores nothing.
quint64 abmeldungen();

/// Stores `value` under `key` in the keychain (an empty value removes it), then in memory, unless
/// the user signed out since `abmeldungenVorher`: then `APIError::notSignedIn` is thrown and
/// nothing stays stored. Throws `SchluesselbundFehler` when the keychain does not take it in time
/// (tokens are never kept in a plain file); should it take it later, it is then taken into memory.
QCoro::Task<void> speichern(QLatin1StringView key, QString value, quint64 abmeldungenVorher);

/// Signs out: forgets both tokens in memory and in the older token file at once, whatever the
/// keychain does, so no call uses them any more; then removes them from the keychain. Until it
/// has, the user counts as signed in. Once no token is left stored, the account's address
/// ("kontoEmail") goes too. Throws the keychain's failure, after that.
QCoro::Task<void> vergessen();

/// Forgets what is in memory, as at the start of the program: the next call reads the keychain
/// again. For tests that change the keychain past this store.
void zuruecksetzen();

} // namespace Sitzung

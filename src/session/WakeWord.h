#pragma once

#include <QString>

#include <optional>

/// The wake phrase: a dictation that begins with the assistant's name ("Hey Velmora, …",
/// "Velmora, …") is a command for the agent.
namespace WakeWord {

/// A detected wake phrase.
struct Match {
    QString command; ///< the command after the name, from the transcript as given

    bool operator==(const Match&) const = default;
};

/// The command when `transcript` starts with the wake phrase and something usable follows it.
std::optional<Match> detect(const QString& transcript);

} // namespace WakeWord

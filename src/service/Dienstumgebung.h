#pragma once

#include "core/Abbruch.h"
#include "service/Installation.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class Schluesselbund;

/// What the service client works with: the installation's addresses, the keychain of the tokens,
/// and how it pauses between retries. The shell sets it once at start-up; tests set their own.
struct Dienstumgebung {
    using Pause = std::function<QCoro::Task<void>(std::chrono::milliseconds, Abbruch)>;

    Installation installation;
    /// The keychain of the tokens; without one, tokens can be read from the older token file only.
    std::shared_ptr<Schluesselbund> schluesselbund;
    /// Waits between two attempts; cut short (without error) when the `Abbruch` is cancelled.
    Pause pause = echtePause;
    /// Scales every network time-out (tests make them short).
    double zeitlimitFaktor = 1.0;
    /// How long a call of the keychain is waited for before it counts as unreachable.
    std::chrono::milliseconds schluesselbundFrist{5000};

    /// The current environment; until `setzen` is called, the installation file and no keychain.
    static Dienstumgebung aktuell();
    static void setzen(Dienstumgebung umgebung);
    /// Counts the calls of `setzen`: what was read in one environment belongs to it alone.
    static quint64 stand();

    /// A pause on a real timer of the calling thread.
    static QCoro::Task<void> echtePause(std::chrono::milliseconds dauer, Abbruch abbruch);
};

#pragma once

/// The session's short sounds.
enum class Klang {
    Pop,   ///< the microphone really runs
    Tink,  ///< a question or an instant action
    Basso, ///< something was cancelled or failed
};

/// Plays the session's sounds. Main thread; returns at once, failures are silent.
class Klaenge
{
public:
    virtual ~Klaenge();
    /// Plays `klang` at `lautstaerke` (0 to 1).
    virtual void spiele(Klang klang, double lautstaerke) = 0;
};

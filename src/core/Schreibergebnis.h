#pragma once

#include <QString>

/// The outcome of saving a file: done, or the system's error number of the step that failed.
/// Tests true when done, so `if (!files::writeAtomically(...))` reads as before.
class Schreibergebnis
{
public:
    /// Done.
    Schreibergebnis() = default;
    /// Failed with this `errno` (0 counts as an error of unknown cause, never as done).
    static Schreibergebnis fehlgeschlagen(int fehlernummer);

    bool ok() const { return !m_fehlgeschlagen; }
    explicit operator bool() const { return ok(); }
    /// The `errno` of the failed step; 0 when done or when the cause is unknown.
    int fehlernummer() const { return m_fehlernummer; }

    /// What the user reads, "Speichern fehlgeschlagen: kein Platz auf dem Datenträger" and the
    /// like; empty when done.
    QString satz() const;
    /// The sentence for a failure of this `errno`.
    static QString satz(int fehlernummer);

private:
    bool m_fehlgeschlagen = false;
    int m_fehlernummer = 0;
};

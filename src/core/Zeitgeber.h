#pragma once

#include <QCoroTask>
#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

/// A job scheduled for later; cancelled, it does not run. Copies refer to the same job.
class Termin
{
public:
    Termin() = default;
    /// The job will not run (when it has not run yet). Harmless on an empty or finished Termin.
    void absagen();
    /// True while the job is scheduled and not cancelled.
    bool aktiv() const;

private:
    friend class Zeitgeber;
    std::shared_ptr<std::atomic<int>> m_stand;
};

/// The time and the delayed jobs of every timed rule. The program uses the real one; tests put in
/// one whose time they move themselves, so the rules run without waiting.
class Zeitgeber
{
public:
    using Dauer = std::chrono::milliseconds;

    virtual ~Zeitgeber();

    /// Monotonic time since an arbitrary start.
    virtual Dauer jetzt() const = 0;
    /// Runs `job` on the thread of `kontext` once `dauer` has passed, unless the Termin is cancelled
    /// or `kontext` is gone by then.
    Termin nach(Dauer dauer, QObject* kontext, std::function<void()> job);
    /// Waits `dauer` on the calling thread's event loop.
    QCoro::Task<void> schlafe(Dauer dauer);

    /// The real clock and Qt's timers.
    static std::shared_ptr<Zeitgeber> echt();

protected:
    /// Calls `ausfuehren` on the thread of `kontext` after `dauer` (while `kontext` lives).
    virtual void planen(Dauer dauer, QObject* kontext, std::function<void()> ausfuehren) = 0;
};

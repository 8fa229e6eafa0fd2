#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class AbbruchZustand;

/// A cancellation flag shared by every copy: the owner of some work cancels it, the work checks it
/// between steps and is told at once through `beiAbbruch`. Cancelling works from any thread; the
/// callbacks run on the thread of their context object. A default-made one is simply never cancelled
/// unless someone holding a copy cancels it.
class Abbruch
{
public:
    Abbruch();

    /// Cancels, once; later calls do nothing.
    void ausloesen() const;
    bool ausgeloest() const;
    /// Throws `Abgebrochen` when cancelled.
    void pruefen() const;

    /// Runs `callback` in `context`'s thread when cancelled (at once, queued, when it already is).
    /// The connection ends with `context`; disconnect it when the work is done.
    QMetaObject::Connection beiAbbruch(const QObject* context, std::function<void()> callback) const;

    /// A new flag that is cancelled with this one, and may also be cancelled on its own.
    Abbruch kind() const;

    /// The flag the program cancels when it quits: work on a thread of its own that must not hold
    /// up quitting (decoding a file of the user) stops at it. Made by the first call; call it first
    /// on the main thread.
    static const Abbruch& beimBeenden();

private:
    std::shared_ptr<AbbruchZustand> m_zustand;
};

/// The shared state behind `Abbruch`; only its signal is of interest outside.
class AbbruchZustand : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> ausgeloest{false};

Q_SIGNALS:
    void abgebrochen();
};

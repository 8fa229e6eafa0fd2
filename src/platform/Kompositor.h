#pragma once

#include <QObject>

#include <memory>

/// Whether a compositing manager draws the desktop. Only then do the transparent parts of a window
/// let what lies below show through; without one they are black, and the floating overlays cut
/// their windows to their visible content instead. Main thread.
class Kompositor : public QObject
{
    Q_OBJECT

public:
    ~Kompositor() override;

    /// Whether a compositing manager runs now.
    virtual bool laeuft() const = 0;

    /// The kind the program's start-up chose; without a choice, one that always says "composited".
    /// The same object for the whole run: it answers from whatever kind `setzen` chose last, and its
    /// `geaendert` follows every kind chosen, so a watcher connects once.
    static Kompositor& aktuell();
    /// Sets the kind `aktuell` answers from; null puts back the default. `geaendert` is signalled
    /// when the answer changes with it.
    static void setzen(std::shared_ptr<Kompositor> art);

Q_SIGNALS:
    /// A compositing manager started (true) or stopped (false).
    void geaendert(bool laeuft);
};

#pragma once

#include <QQuickPaintedItem>

/// The base of the views painted with QPainter: antialiased, repainted whenever a property of their
/// look changes (`aussehenGeaendert`).
class Gemalt : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit Gemalt(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void aussehenGeaendert();

protected:
    /// Called when a property of the look changed; repaints. Items that repaint only when their
    /// drawing really changes decide here.
    virtual void aussehenAktualisieren() { update(); }

    /// Sets `feld` to `wert` and announces the change; false when it held that value already.
    template <typename T>
    bool aendere(T& feld, const T& wert)
    {
        if (feld == wert)
            return false;
        feld = wert;
        Q_EMIT aussehenGeaendert();
        return true;
    }
};

#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class FloatingPanel;

/// Tooltips of the overlays, in the dark look, as an overlay of their own: an overlay panel is
/// barely larger than its content, so a tooltip drawn inside it would be cut off. One tooltip at
/// a time; it stands beside the row of buttons it explains, never over it, and none shows while a
/// mouse button is held (the pill is being dragged). Main thread.
class Kurzhilfe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Distance between the tooltip and the row it explains.
    static constexpr double abstand = 6;

    /// Shows `text` for `item` (`zeigen`).
    Q_INVOKABLE void zeige(QQuickItem* item, const QString& text) const { zeigen(item, text); }
    /// Hides the tooltip (`schliessen`).
    Q_INVOKABLE void verberge() const { schliessen(); }

    /// Shows `text` for `item` in place of the tooltip showing, beside the window `item` stands in
    /// (the row of buttons it belongs to); nothing while a mouse button is held.
    static void zeigen(QQuickItem* item, const QString& text);
    /// Takes the tooltip off the screen; nothing happens when none shows.
    static void schliessen();
    /// The tooltip on screen, or null.
    static FloatingPanel* panel();

    /// The top-left corner of a tooltip of `groesse` for the item at `ziel` in the row `reihe` (all
    /// in screen coordinates), inside the visible part `sichtbar`: below a lying row, else above
    /// it; right of an upright row, else left of it; `abstand` away from the row and centred on
    /// the item; moved along the row where it would leave the visible part.
    static QPointF ort(const QRectF& ziel, const QRectF& reihe, const QSizeF& groesse, const QRectF& sichtbar);
};

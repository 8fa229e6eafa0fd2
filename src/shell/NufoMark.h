#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QImage;

/// The product mark, a glossy violet orb, centred in whatever space it is given and sized by the
/// smaller side. It always paints in its own colours: `color` and `barWidth` are kept for callers
/// and change nothing; `lebt` adds the glow around it. Nothing in it moves by itself.
class NufoMark : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(bool lebt READ lebt WRITE setLebt NOTIFY lebtChanged)

public:
    /// Where the orb stands in a space of the given size.
    struct Masse {
        QPointF mitte;
        qreal d = 0;    ///< the smaller side
        qreal r = 0;    ///< the body's radius, 0.3 · d
        qreal rand = 0; ///< the rim's line width, 0.006 · d but at least 0.5
        /// How far the glow reaches from the centre: 1.6 · r.
        qreal halo() const { return 1.6 * r; }
    };
    static Masse masse(QSizeF raum);

    explicit NufoMark(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal barWidth() const { return m_barWidth; }
    void setBarWidth(qreal breite);
    bool lebt() const { return m_lebt; }
    void setLebt(bool lebt);

    void paint(QPainter* painter) override;
    /// Paints the mark into a space of the size `raum` at the painter's origin, as the item does:
    /// also for pictures of it outside any window (the launcher's icon).
    static void malen(QPainter& painter, QSizeF raum, bool lebt);

Q_SIGNALS:
    void colorChanged();
    void barWidthChanged();
    void lebtChanged();

private:
    QColor m_color = Qt::white;
    qreal m_barWidth = 2;
    bool m_lebt = false;
};

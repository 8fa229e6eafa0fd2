#pragma once

#include "shell/Gemalt.h"

#include <QColor>
#include <QLinearGradient>
#include <QtQml/qqmlregistration.h>

/// A rounded rectangle, a capsule or a circle, filled with `color` or, when `von` is set, with a
/// gradient from `von` to `bis`: diagonal from the top-left to the bottom-right corner, or from left
/// to right when `waagerecht`. A `radius` below 0 rounds by half the shorter side. Drawn exactly at
/// any size and density, also by the software renderer, which rounds the corners of small
/// rectangles to whole points.
class Rundform : public Gemalt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ farbe WRITE setFarbe NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor von READ von WRITE setVon NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor bis READ bis WRITE setBis NOTIFY aussehenGeaendert)
    Q_PROPERTY(bool waagerecht READ waagerecht WRITE setWaagerecht NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY aussehenGeaendert)

public:
    explicit Rundform(QQuickItem* parent = nullptr);

    /// The diagonal gradient over whatever shape it fills: corner to corner of that shape's bounds.
    static QLinearGradient diagonale(const QColor& von, const QColor& bis);

    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    QColor von() const { return m_von; }
    void setVon(const QColor& farbe);
    QColor bis() const { return m_bis; }
    void setBis(const QColor& farbe);
    bool waagerecht() const { return m_waagerecht; }
    void setWaagerecht(bool waagerecht);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

private:
    QColor m_farbe = Qt::white;
    QColor m_von;
    QColor m_bis;
    bool m_waagerecht = false;
    qreal m_radius = -1;
};

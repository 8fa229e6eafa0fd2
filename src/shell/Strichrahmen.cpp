#include "shell/Strichrahmen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

Strichrahmen::Strichrahmen(QQuickItem* parent)
    : Gemalt(parent)
{}

void Strichrahmen::setFarbe(const QColor& farbe)
{
    aendere(m_farbe, farbe);
}

void Strichrahmen::setBreite(qreal breite)
{
    aendere(m_breite, breite);
}

void Strichrahmen::setStrich(qreal strich)
{
    aendere(m_strich, strich);
}

void Strichrahmen::setLuecke(qreal luecke)
{
    aendere(m_luecke, luecke);
}

void Strichrahmen::setRadius(qreal radius)
{
    aendere(m_radius, radius);
}

void Strichrahmen::paint(QPainter* painter)
{
    if (m_breite <= 0)
        return;
    // The line lies inside the shape: its middle runs half a line's width in from the edge.
    const qreal halb = m_breite / 2;
    const QRectF linie = QRectF(QPointF(0, 0), size()).adjusted(halb, halb, -halb, -halb);
    if (linie.width() <= 0 || linie.height() <= 0)
        return;
    const qreal rund = m_radius < 0 ? std::min(width(), height()) / 2 : m_radius;
    const qreal r = std::clamp(rund - halb, qreal(0), std::min(linie.width(), linie.height()) / 2);
    QPainterPath umriss;
    umriss.addRoundedRect(linie, r, r);

    QPen stift(m_farbe, m_breite);
    // The pattern counts in line widths.
    stift.setDashPattern({m_strich / m_breite, m_luecke / m_breite});
    stift.setCapStyle(Qt::FlatCap);
    stift.setJoinStyle(Qt::MiterJoin);
    stift.setMiterLimit(10);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(stift);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(umriss);
}

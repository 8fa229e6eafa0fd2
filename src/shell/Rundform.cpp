#include "shell/Rundform.h"

#include <QPainter>

#include <algorithm>

Rundform::Rundform(QQuickItem* parent)
    : Gemalt(parent)
{}

QLinearGradient Rundform::diagonale(const QColor& von, const QColor& bis)
{
    // In the shape's own unit square, so a wide shape keeps its colours in its corners.
    QLinearGradient verlauf(0, 0, 1, 1);
    verlauf.setCoordinateMode(QGradient::ObjectMode);
    verlauf.setColorAt(0, von);
    verlauf.setColorAt(1, bis);
    return verlauf;
}

void Rundform::setFarbe(const QColor& farbe)
{
    aendere(m_farbe, farbe);
}

void Rundform::setVon(const QColor& farbe)
{
    aendere(m_von, farbe);
}

void Rundform::setBis(const QColor& farbe)
{
    aendere(m_bis, farbe);
}

void Rundform::setWaagerecht(bool waagerecht)
{
    aendere(m_waagerecht, waagerecht);
}

void Rundform::setRadius(qreal radius)
{
    aendere(m_radius, radius);
}

void Rundform::paint(QPainter* painter)
{
    const QRectF flaeche(QPointF(0, 0), size());
    const qreal halb = std::min(flaeche.width(), flaeche.height()) / 2;
    const qreal radius = m_radius < 0 ? halb : std::min(m_radius, halb);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (!m_von.isValid()) {
        painter->setBrush(m_farbe);
    } else if (m_waagerecht) {
        QLinearGradient verlauf(0, 0, 1, 0);
        verlauf.setCoordinateMode(QGradient::ObjectMode);
        verlauf.setColorAt(0, m_von);
        verlauf.setColorAt(1, m_bis);
        painter->setBrush(verlauf);
    } else {
        painter->setBrush(diagonale(m_von, m_bis));
    }
    painter->drawRoundedRect(flaeche, radius, radius);
}

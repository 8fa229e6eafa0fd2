#include "shell/Rundform.h"

#include <QPainter>

#include <algorithm>

Rundform::Rundform(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Rundform::aussehenGeaendert, this, [this] { update(); });
}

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
    if (m_farbe == farbe)
        return;
    m_farbe = farbe;
    Q_EMIT aussehenGeaendert();
}

void Rundform::setVon(const QColor& farbe)
{
    if (m_von == farbe)
        return;
    m_von = farbe;
    Q_EMIT aussehenGeaendert();
}

void Rundform::setBis(const QColor& farbe)
{
    if (m_bis == farbe)
        return;
    m_bis = farbe;
    Q_EMIT aussehenGeaendert();
}

void Rundform::setWaagerecht(bool waagerecht)
{
    if (m_waagerecht == waagerecht)
        return;
    m_waagerecht = waagerecht;
    Q_EMIT aussehenGeaendert();
}

void Rundform::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT aussehenGeaendert();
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

#include "hub/insights/Tachobogen.h"

#include "hub/insights/Einblicke.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

Tachobogen::Tachobogen(QQuickItem* parent)
    : Gemalt(parent)
{
}

void Tachobogen::setAnteil(double anteil)
{
    aendere(m_anteil, std::clamp(anteil, 0.0, 1.0));
}

void Tachobogen::setFarbe(const QColor& farbe)
{
    aendere(m_farbe, farbe);
}

void Tachobogen::setSpur(const QColor& spur)
{
    aendere(m_spur, spur);
}

void Tachobogen::paint(QPainter* painter)
{
    const Einblicke::Bogen bogen = Einblicke::tachoBogen(QSizeF(width(), height()));
    if (bogen.radius <= 0)
        return;
    const QRectF kreis(bogen.mitte.x() - bogen.radius, bogen.mitte.y() - bogen.radius, 2 * bogen.radius,
                       2 * bogen.radius);
    const auto zeichne = [&](double anteil, const QColor& farbe) {
        QPainterPath pfad;
        // Qt's angles turn counter-clockwise from three o'clock: from the left end over the top.
        pfad.arcMoveTo(kreis, 180);
        pfad.arcTo(kreis, 180, -180 * anteil);
        painter->setPen(QPen(farbe, 9, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter->drawPath(pfad);
    };
    zeichne(1, m_spur);
    // Nothing filled draws no dot of the round ends.
    if (m_anteil > 0)
        zeichne(m_anteil, m_farbe);
}

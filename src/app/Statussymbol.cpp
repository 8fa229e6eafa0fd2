#include "app/Statussymbol.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

constexpr qreal breite = 2.0;
constexpr qreal abstand = 3.7;
constexpr qreal spanne = 16.8;
constexpr std::array<qreal, 5> anteile{0.22, 0.58, 1.0, 0.50, 0.26};

QPixmap zeichne(qreal dpr)
{
    // The tray asks for square icons; the drawing sits centred in a square of its width.
    const qreal kante = Statussymbol::groesse.width();
    QImage bild(QSize(qRound(kante * dpr), qRound(kante * dpr)), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF rahmen(QPointF(0, (kante - Statussymbol::groesse.height()) / 2), Statussymbol::groesse);
    QPainterPath pfad;
    for (const QRectF& b : Statussymbol::balken(rahmen))
        pfad.addRoundedRect(b, 1, 1);
    maler.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
    maler.setBrush(QColor(0xF2, 0xF2, 0xF5));
    maler.drawPath(pfad);
    maler.end();
    return QPixmap::fromImage(bild);
}

} // namespace

QList<QRectF> Statussymbol::balken(const QRectF& rahmen)
{
    QList<QRectF> ergebnis;
    const qreal links = rahmen.left() + (rahmen.width() - spanne) / 2;
    for (std::size_t i = 0; i < anteile.size(); ++i) {
        const qreal hoehe = anteile[i] * rahmen.height();
        ergebnis.append(
            QRectF(links + qreal(i) * abstand, rahmen.top() + (rahmen.height() - hoehe) / 2, breite, hoehe));
    }
    return ergebnis;
}

QIcon Statussymbol::makeStatusIcon()
{
    QIcon icon;
    icon.addPixmap(zeichne(1));
    icon.addPixmap(zeichne(2));
    return icon;
}

#include "shell/NufoMark.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QColor farbe(QRgb rgb, qreal deckkraft)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(float(deckkraft));
    return c;
}

// One pass of a box blur of radius `r` along rows (`zeilen`) or columns, over premultiplied pixels.
void kastenweichzeichnen(QImage& bild, int r, bool zeilen)
{
    const int laenge = zeilen ? bild.width() : bild.height();
    const int anzahl = zeilen ? bild.height() : bild.width();
    const int fenster = 2 * r + 1;
    std::vector<QRgb> linie(static_cast<size_t>(laenge));
    for (int k = 0; k < anzahl; ++k) {
        auto pixel = [&](int i) -> QRgb& {
            return zeilen ? reinterpret_cast<QRgb*>(bild.scanLine(k))[i] : reinterpret_cast<QRgb*>(bild.scanLine(i))[k];
        };
        for (int i = 0; i < laenge; ++i)
            linie[size_t(i)] = pixel(i);
        // Running sums of the four channels; outside the image everything is transparent.
        int summe[4] = {0, 0, 0, 0};
        auto addiere = [&](int i, int vorzeichen) {
            if (i < 0 || i >= laenge)
                return;
            const QRgb p = linie[size_t(i)];
            summe[0] += vorzeichen * qAlpha(p);
            summe[1] += vorzeichen * qRed(p);
            summe[2] += vorzeichen * qGreen(p);
            summe[3] += vorzeichen * qBlue(p);
        };
        for (int i = -r; i <= r; ++i)
            addiere(i, 1);
        for (int i = 0; i < laenge; ++i) {
            pixel(i) = qRgba(summe[1] / fenster, summe[2] / fenster, summe[3] / fenster, summe[0] / fenster);
            addiere(i - r, -1);
            addiere(i + r + 1, 1);
        }
    }
}

// A Gaussian blur of standard deviation `sigma` pixels, approximated by three box blurs.
void weichzeichnen(QImage& bild, qreal sigma)
{
    if (sigma < 0.5)
        return;
    // The box radius whose three passes have the variance sigma².
    const int r = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        kastenweichzeichnen(bild, r, true);
        kastenweichzeichnen(bild, r, false);
    }
}

// Draws `zeichnen` (in item coordinates) into a transparent layer over `bereich`, blurs it with
// radius `radius` and lays it onto `painter` within `clip`.
template <typename Zeichnen>
void weichgezeichnet(QPainter* painter, const QRectF& bereich, qreal radius, const QPainterPath& clip,
                     Zeichnen&& zeichnen)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Room for the blur to spread beyond what is drawn.
    const QRectF rahmen = bereich.adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius);
    const QSize pixel = (rahmen.size() * dpr).toSize().expandedTo(QSize(1, 1));
    QImage ebene(pixel, QImage::Format_ARGB32_Premultiplied);
    ebene.fill(Qt::transparent);
    {
        QPainter p(&ebene);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-rahmen.topLeft());
        zeichnen(p);
    }
    weichzeichnen(ebene, radius * dpr);
    ebene.setDevicePixelRatio(dpr);
    painter->save();
    painter->setClipPath(clip, Qt::IntersectClip);
    painter->drawImage(rahmen.topLeft(), ebene);
    painter->restore();
}

} // namespace

NufoMark::Masse NufoMark::masse(QSizeF raum)
{
    Masse m;
    m.mitte = QPointF(raum.width() / 2, raum.height() / 2);
    m.d = std::min(raum.width(), raum.height());
    m.r = 0.3 * m.d;
    m.rand = std::max(0.006 * m.d, 0.5);
    return m;
}

NufoMark::NufoMark(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void NufoMark::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
}

void NufoMark::setBarWidth(qreal breite)
{
    if (qFuzzyCompare(m_barWidth, breite))
        return;
    m_barWidth = breite;
    Q_EMIT barWidthChanged();
}

void NufoMark::setLebt(bool lebt)
{
    if (m_lebt == lebt)
        return;
    m_lebt = lebt;
    Q_EMIT lebtChanged();
    update();
}

void NufoMark::paint(QPainter* painter)
{
    malen(*painter, size(), m_lebt);
}

void NufoMark::malen(QPainter& maler, QSizeF raum, bool lebt)
{
    QPainter* const painter = &maler;
    const Masse m = masse(raum);
    if (m.d <= 0)
        return;
    const QPointF c = m.mitte;
    const qreal r = m.r;
    auto kreis = [&c](qreal radius, QPointF versatz = {}) {
        return QRectF(c + versatz - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    };
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // The glow: transparent from 1.6 r outwards, hidden by the body inside 0.9 r.
    if (lebt) {
        QRadialGradient halo(c, m.halo());
        const qreal innen = 0.9 * r / m.halo();
        halo.setColorAt(innen, farbe(0x9686FF, 0.55));
        halo.setColorAt((innen + 1.0) / 2.0, farbe(0xB59CFF, 0.18));
        halo.setColorAt(1.0, farbe(0xB59CFF, 0.0));
        painter->setBrush(halo);
        painter->drawEllipse(kreis(m.halo()));
    }

    const QRectF koerper = kreis(r);
    QPainterPath koerperform;
    koerperform.addEllipse(koerper);
    painter->setBrush(QColor::fromRgb(0x5C4ED6));
    painter->drawEllipse(koerper);

    // The swirl: three soft colour clouds inside the body.
    weichgezeichnet(painter, koerper, 0.07 * m.d, koerperform, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbe(0xFF4FA0, 0.85));
        p.drawEllipse(kreis(0.6 * r, QPointF(-0.3 * r, -0.4 * r)));
        p.setBrush(farbe(0x2AB8FF, 0.8));
        p.drawEllipse(kreis(0.6 * r, QPointF(0.4 * r, 0.45 * r)));
        p.setBrush(farbe(0xAA96FF, 0.7));
        p.drawEllipse(kreis(0.5 * r, QPointF(-0.2 * r, 0)));
    });

    // The shading: bright towards the upper left, darker at the rim.
    const QPointF licht(koerper.left() + 0.38 * koerper.width(), koerper.top() + 0.36 * koerper.height());
    QRadialGradient schatten(licht, 1.05 * r);
    schatten.setColorAt(0.55 / 1.05, farbe(0x1E145A, 0.0));
    schatten.setColorAt(1.0, farbe(0x1E145A, 0.55));
    painter->setBrush(schatten);
    painter->drawEllipse(koerper);

    // The rim, inside the body's edge.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(farbe(0xFFFFFF, 0.28), m.rand));
    painter->drawEllipse(kreis(r - m.rand / 2));
    painter->setPen(Qt::NoPen);

    // The gloss: a small soft highlight at the upper left, kept inside the body.
    const QPointF glanz(-0.37 * r, -0.52 * r);
    weichgezeichnet(painter, kreis(0.2 * r, glanz), 0.03 * m.d, koerperform, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(farbe(0xFFFFFF, 0.65));
        p.drawEllipse(kreis(0.2 * r, glanz));
    });
}

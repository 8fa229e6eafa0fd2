#include "shell/Umriss.h"

#include "shell/FloatingPanel.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

Umriss::Umriss(QObject* traeger)
    : QObject(traeger)
    , m_item(qobject_cast<QQuickItem*>(traeger))
{
    if (!m_item)
        return;
    connect(m_item, &QQuickItem::windowChanged, this, &Umriss::fensterGewechselt);
    fensterGewechselt(m_item->window());
}

Umriss::~Umriss()
{
    if (m_panel)
        m_panel->vergissUmriss(this);
}

Umriss* Umriss::qmlAttachedProperties(QObject* traeger)
{
    return new Umriss(traeger);
}

void Umriss::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
}

void Umriss::fensterGewechselt(QQuickWindow* fenster)
{
    if (m_panel)
        m_panel->vergissUmriss(this);
    m_panel = qobject_cast<FloatingPanel*>(fenster);
    if (m_panel)
        m_panel->nimmUmriss(this);
}

std::optional<Umriss::Rundung> Umriss::imFenster() const
{
    if (!m_item || !m_item->isVisible() || m_item->width() <= 0 || m_item->height() <= 0)
        return std::nullopt;
    // As laid out, without the opacity and scale of the items' springs: a window reshaped on every
    // frame of an animation makes a window manager (openbox) lose a press that falls between two
    // reshapes. The bodies fading or growing in are dark capsules, which black around them hides in.
    QPointF ort;
    for (const QQuickItem* i = m_item; i; i = i->parentItem())
        ort += i->position();
    return Rundung{QRectF(ort, m_item->size()), m_radius};
}

QRegion Umriss::flaeche(const Rundung& rundung)
{
    const QRectF& r = rundung.rahmen;
    if (r.isEmpty())
        return {};
    const qreal radius = std::clamp(rundung.radius, 0.0, std::min(r.width(), r.height()) / 2);
    QRegion region;
    // Row by row; rows of the same extent are one rectangle.
    int zeile = int(std::floor(r.top()));
    const int ende = int(std::ceil(r.bottom()));
    int beginn = zeile;
    int vonX = 0, bisX = -1;
    const auto abschliessen = [&](int bisZeile) {
        if (bisX >= vonX && bisZeile > beginn)
            region += QRect(vonX, beginn, bisX - vonX + 1, bisZeile - beginn);
    };
    for (; zeile < ende; ++zeile) {
        const qreal mitteY = zeile + 0.5;
        int links = 0, rechts = -1;
        // A centre on the top or left edge is inside, one on the bottom or right edge outside, so
        // that rectangles side by side share no pixel.
        if (mitteY >= r.top() && mitteY < r.bottom()) {
            // How far the corner's circle leaves the sides in at this height.
            const qreal abstand = std::max({0.0, r.top() + radius - mitteY, mitteY - (r.bottom() - radius)});
            const qreal einzug = radius - std::sqrt(std::max(0.0, radius * radius - abstand * abstand));
            links = int(std::ceil(r.left() + einzug - 0.5));
            rechts = int(std::ceil(r.right() - einzug - 0.5)) - 1;
        }
        if (links != vonX || rechts != bisX) {
            abschliessen(zeile);
            beginn = zeile;
            vonX = links;
            bisX = rechts;
        }
    }
    abschliessen(ende);
    return region;
}

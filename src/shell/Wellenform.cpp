#include "shell/Wellenform.h"

#include "shell/Takt.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>

namespace {

/// The bars as one node that paints them with the software renderer's own painter, into the
/// frame being drawn, within the item's bounds.
class Balkenknoten : public QSGRenderNode
{
public:
    explicit Balkenknoten(QQuickWindow* fenster)
        : m_fenster(fenster)
    {
    }

    void setze(const QList<QRectF>& balken, const QRectF& grenzen)
    {
        m_balken = balken;
        m_grenzen = grenzen;
        markDirty(QSGNode::DirtyMaterial);
    }

    void render(const RenderState* zustand) override
    {
        QSGRendererInterface* schnittstelle = m_fenster->rendererInterface();
        auto* maler = static_cast<QPainter*>(
            schnittstelle->getResource(m_fenster, QSGRendererInterface::PainterResource));
        if (!maler)
            return;
        if (const QRegion* ausschnitt = zustand->clipRegion(); ausschnitt && !ausschnitt->isEmpty())
            maler->setClipRegion(*ausschnitt, Qt::IntersectClip);
        maler->setTransform(matrix()->toTransform());
        maler->setOpacity(inheritedOpacity());
        maler->setRenderHint(QPainter::Antialiasing);
        maler->setPen(Qt::NoPen);
        maler->setBrush(QColor::fromRgbF(1, 1, 1, 0.9));
        const double radius = Wellenform::balkenbreite / 2;
        for (const QRectF& balken : std::as_const(m_balken))
            maler->drawRoundedRect(balken, radius, radius);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_grenzen; }

private:
    QQuickWindow* m_fenster;
    QList<QRectF> m_balken;
    QRectF m_grenzen;
};

} // namespace

Wellenform::Wellenform(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Wellenform::aussehenGeaendert, this, &Wellenform::aussehenAktualisieren);
    connect(this, &QQuickItem::widthChanged, this, &Wellenform::aussehenAktualisieren);
    connect(this, &QQuickItem::heightChanged, this, &Wellenform::aussehenAktualisieren);
    m_uhr.setInterval(33);
    connect(&m_uhr, &QTimer::timeout, this, &Wellenform::bild);
    aussehenAktualisieren();
    uhrStellen();
}

void Wellenform::setLaeuft(bool laeuft)
{
    if (m_laeuft == laeuft)
        return;
    m_laeuft = laeuft;
    uhrStellen();
    Q_EMIT laeuftChanged();
}

void Wellenform::setPegel(Pegelstand* pegel)
{
    if (m_pegel == pegel)
        return;
    m_pegel = pegel;
    Q_EMIT pegelChanged();
}

void Wellenform::itemChange(ItemChange aenderung, const ItemChangeData& daten)
{
    QQuickItem::itemChange(aenderung, daten);
    if (aenderung == ItemVisibleHasChanged)
        uhrStellen();
}

void Wellenform::uhrStellen()
{
    const bool an = m_laeuft && isVisible();
    if (an == m_uhr.isActive())
        return;
    if (!an) {
        m_uhr.stop();
        return;
    }
    m_uhr.start();
    bild();
}

void Wellenform::bild()
{
    // The level goes in without an announcement of its own: the new time announces both, and the
    // bars are laid out once.
    if (m_pegel)
        m_level = m_pegel->wert();
    setZeit(takt::sekundenSeit2001(QDateTime::currentDateTimeUtc()));
}

void Wellenform::setLevel(double level)
{
    aendere(m_level, level);
}

void Wellenform::setZeit(double zeit)
{
    aendere(m_zeit, zeit);
}

void Wellenform::setBarCount(int anzahl)
{
    aendere(m_anzahl, std::max(anzahl, 0));
}

QList<QRectF> Wellenform::balken() const
{
    QList<QRectF> rechtecke;
    rechtecke.reserve(m_anzahl);
    const double breite = m_anzahl * balkenbreite + std::max(m_anzahl - 1, 0) * abstand;
    // Centred to the whole pixel, as anchored items are.
    const double links = std::round((width() - breite) / 2);
    for (int i = 0; i < m_anzahl; ++i) {
        const double hoehe = takt::balkenhoehe(m_level, i, m_zeit);
        rechtecke.append(QRectF(links + i * (balkenbreite + abstand), std::round((height() - hoehe) / 2),
                                balkenbreite, hoehe));
    }
    return rechtecke;
}

void Wellenform::aussehenAktualisieren()
{
    setImplicitSize(m_anzahl * balkenbreite + std::max(m_anzahl - 1, 0) * abstand, takt::hoechsterBalken);
    QList<QRectF> neu = balken();
    if (neu == m_gemalt)
        return;
    m_gemalt = std::move(neu);
    update();
}

QSGNode* Wellenform::updatePaintNode(QSGNode* alt, UpdatePaintNodeData*)
{
    if (m_gemalt.isEmpty() || !window()) {
        delete alt;
        return nullptr;
    }
    auto* knoten = static_cast<Balkenknoten*>(alt);
    if (!knoten)
        knoten = new Balkenknoten(window());
    // The bars' bounds, with the item's own: the antialiased edges stay inside.
    QRectF grenzen = boundingRect();
    for (const QRectF& balken : std::as_const(m_gemalt))
        grenzen |= balken;
    knoten->setze(m_gemalt, grenzen.adjusted(-1, -1, 1, 1));
    return knoten;
}

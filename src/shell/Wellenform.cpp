#include "shell/Wellenform.h"

#include "shell/Takt.h"

#include <QHash>
#include <QImage>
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
        // Moved by whole pixels only (no spring scaling it, no screen of 2x): each bar is a copy of
        // its drawing made before. A rounded rectangle rasterised anew costs eight times as much.
        const QTransform geraet = maler->deviceTransform();
        const bool ganzePixel = geraet.type() <= QTransform::TxTranslate && geraet.dx() == std::round(geraet.dx())
                                && geraet.dy() == std::round(geraet.dy());
        for (const QRectF& balken : std::as_const(m_balken)) {
            if (ganzePixel) {
                const Abdruck abdruck = abdruckFuer(balken.translated(geraet.dx(), geraet.dy()));
                maler->drawImage(QPointF(abdruck.ort) - QPointF(geraet.dx(), geraet.dy()), *abdruck.bild);
            } else {
                zeichne(*maler, balken);
            }
        }
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_grenzen; }

private:
    /// A bar drawn once into an image of its own, and the pixel its image's top-left corner goes to.
    struct Abdruck {
        const QImage* bild;
        QPoint ort;
    };

    static void zeichne(QPainter& maler, const QRectF& balken)
    {
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor::fromRgbF(1, 1, 1, 0.9));
        const double radius = Wellenform::balkenbreite / 2;
        maler.drawRoundedRect(balken, radius, radius);
    }

    /// The drawing of a bar at `balken` in device pixels. Its place within the pixel and its height go
    /// to a sixteenth of a pixel, where no one sees a difference (an edge pixel's cover differs by
    /// at most 8 of 255), so that a running waveform draws each of a few hundred bars once.
    Abdruck abdruckFuer(const QRectF& balken)
    {
        constexpr int teile = 16;
        const auto geteilt = [](double wert) { return int(std::lround(wert * teile)); };
        const int x = geteilt(balken.x());
        const int y = geteilt(balken.y());
        const int hoehe = std::max(geteilt(balken.height()), 0);
        const QPoint ort(int(std::floor(double(x) / teile)), int(std::floor(double(y) / teile)));
        const int vonX = x - ort.x() * teile;
        const int vonY = y - ort.y() * teile;
        const quint64 schluessel = (quint64(vonX) << 40) | (quint64(vonY) << 32) | quint64(hoehe);
        if (const auto gefunden = m_abdruecke.constFind(schluessel); gefunden != m_abdruecke.cend())
            return {&*gefunden, ort};
        // The heights of a waveform are few; anything else (a bar count or height never used
        // before) fills the store only up to a bound.
        if (m_abdruecke.size() >= 2048)
            m_abdruecke.clear();
        const QRectF imBild(double(vonX) / teile, double(vonY) / teile, Wellenform::balkenbreite,
                            double(hoehe) / teile);
        QImage bild(int(std::ceil(imBild.right())) + 1, int(std::ceil(imBild.bottom())) + 1,
                    QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        zeichne(maler, imBild);
        maler.end();
        return {&*m_abdruecke.insert(schluessel, std::move(bild)), ort};
    }

    QQuickWindow* m_fenster;
    QList<QRectF> m_balken;
    QRectF m_grenzen;
    /// The bars drawn so far, by their place within the pixel and their height.
    QHash<quint64, QImage> m_abdruecke;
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

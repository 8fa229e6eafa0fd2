#include "shell/Wellenform.h"

#include "shell/Takt.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Wellenform::Wellenform(QQuickItem* parent)
    : Gemalt(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &Wellenform::aussehenAktualisieren);
    connect(this, &QQuickItem::heightChanged, this, &Wellenform::aussehenAktualisieren);
    m_uhr.setInterval(33);
    connect(&m_uhr, &QTimer::timeout, this,
            [this] { setZeit(takt::sekundenSeit2001(QDateTime::currentDateTimeUtc())); });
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

void Wellenform::itemChange(ItemChange aenderung, const ItemChangeData& daten)
{
    Gemalt::itemChange(aenderung, daten);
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

void Wellenform::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.9));
    const double radius = balkenbreite / 2;
    for (const QRectF& balken : std::as_const(m_gemalt))
        painter->drawRoundedRect(balken, radius, radius);
}

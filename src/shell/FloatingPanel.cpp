#include "shell/FloatingPanel.h"

#include "platform/Schwebefenster.h"

#include <QQuickItem>
#include <QSurfaceFormat>

#include <cmath>

FloatingPanel::FloatingPanel()
{
    // A tool window stays out of the window list; above the others, never activated when shown.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
             | Qt::WindowDoesNotAcceptFocus);
    setProperty("_q_showWithoutActivating", true);
    // Only the hosted view is drawn; the rest of the panel lets the desktop through.
    QSurfaceFormat format = requestedFormat();
    format.setAlphaBufferSize(8);
    setFormat(format);
    setColor(Qt::transparent);
    connect(this, &QWindow::widthChanged, this, &FloatingPanel::platziereInhalt);
    connect(this, &QWindow::heightChanged, this, &FloatingPanel::platziereInhalt);
}

FloatingPanel::~FloatingPanel()
{
    // The view goes before the window it is drawn in.
    delete m_inhalt.data();
}

void FloatingPanel::setAllowsKey(bool allowsKey)
{
    m_allowsKey = allowsKey;
    setFlag(Qt::WindowDoesNotAcceptFocus, !allowsKey);
}

void FloatingPanel::setInhalt(QQuickItem* inhalt)
{
    if (inhalt == m_inhalt)
        return;
    if (QQuickItem* alt = m_inhalt) {
        disconnect(alt, nullptr, this, nullptr);
        alt->setVisible(false);
        alt->setParentItem(nullptr);
        // Later: the call that replaces the view may come from inside it.
        alt->deleteLater();
    }
    m_inhalt = inhalt;
    if (!inhalt)
        return;
    inhalt->setParent(this);
    inhalt->setParentItem(contentItem());
    connect(inhalt, &QQuickItem::implicitWidthChanged, this, &FloatingPanel::platziereInhalt);
    connect(inhalt, &QQuickItem::implicitHeightChanged, this, &FloatingPanel::platziereInhalt);
    platziereInhalt();
}

void FloatingPanel::setInhaltAusrichtung(QPointF anteile)
{
    if (anteile == m_ausrichtung)
        return;
    m_ausrichtung = anteile;
    platziereInhalt();
}

QSizeF FloatingPanel::passendeGroesse() const
{
    if (!m_inhalt)
        return {};
    return {m_inhalt->implicitWidth(), m_inhalt->implicitHeight()};
}

void FloatingPanel::zeige()
{
    if (!isVisible()) {
        // The desktop reads the marks when the window is mapped, so they go on before.
        create();
        Schwebefenster::aktuell().vorbereiten(winId());
        show();
    }
    raise();
}

void FloatingPanel::verstecke()
{
    hide();
}

void FloatingPanel::platziereInhalt()
{
    if (!m_inhalt)
        return;
    // The view keeps its own size; one without fills the panel.
    const double breite = m_inhalt->implicitWidth() > 0 ? m_inhalt->implicitWidth() : width();
    const double hoehe = m_inhalt->implicitHeight() > 0 ? m_inhalt->implicitHeight() : height();
    m_inhalt->setSize({breite, hoehe});
    m_inhalt->setPosition(
        {std::round((width() - breite) * m_ausrichtung.x()), std::round((height() - hoehe) * m_ausrichtung.y())});
}

#include "shell/FloatingPanel.h"

#include "platform/Kompositor.h"
#include "platform/Schwebefenster.h"
#include "shell/Ansichten.h"
#include "shell/Umriss.h"

#include <QExposeEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QQuickItem>
#include <QSurfaceFormat>

#include <cmath>

/// The background of a draggable panel, below its hosted view: a press that no control of the view
/// takes lands here, and the panel then follows the pointer until the button is released. While the
/// button is held, the pointer belongs to the panel, so the moves and the release come here
/// wherever the pointer goes.
class Ziehflaeche : public QQuickItem
{
public:
    explicit Ziehflaeche(FloatingPanel& panel)
        : m_panel(panel)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_griff = event->globalPosition();
        m_start = m_panel.position();
        m_panel.m_gezogenerOrt = m_start;
        m_zieht = true;
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_zieht)
            return;
        const QPointF weg = event->globalPosition() - m_griff;
        m_panel.m_gezogenerOrt = m_start + QPoint(int(std::lround(weg.x())), int(std::lround(weg.y())));
        m_panel.setPosition(*m_panel.m_gezogenerOrt);
        // Told at once, not when the window system confirms the move: a drag released before its
        // confirmation arrives is still a drag.
        m_panel.meldeOrt();
    }

    // The release reaches the application's watchers, which dock the panel, before it comes here.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_zieht = false;
        m_panel.m_gezogenerOrt.reset();
        event->accept();
    }

    void mouseUngrabEvent() override
    {
        if (!m_zieht)
            return;
        m_zieht = false;
        Q_EMIT m_panel.ziehenAbgebrochen();
        m_panel.m_gezogenerOrt.reset();
    }

private:
    FloatingPanel& m_panel;
    QPointF m_griff;
    QPoint m_start;
    bool m_zieht = false;
};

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
    // The cut follows what is drawn: every change of the view's look draws a frame, and each frame
    // is laid out before this signal. Without a frame only the compositing manager can change it.
    connect(this, &QQuickWindow::afterAnimating, this, [this] { formen(false); });
    connect(&Kompositor::aktuell(), &Kompositor::geaendert, this, [this] { formen(false); });
}

FloatingPanel::~FloatingPanel()
{
    // The view and the background go before the window they are drawn in.
    delete m_inhalt.data();
    delete m_ziehflaeche;
}

void FloatingPanel::setAllowsKey(bool allowsKey)
{
    m_allowsKey = allowsKey;
    setFlag(Qt::WindowDoesNotAcceptFocus, !allowsKey);
}

void FloatingPanel::setZiehbar(bool ziehbar)
{
    if (ziehbar == this->ziehbar())
        return;
    if (!ziehbar) {
        delete m_ziehflaeche;
        m_ziehflaeche = nullptr;
        return;
    }
    m_ziehflaeche = new Ziehflaeche(*this);
    m_ziehflaeche->setParent(this);
    m_ziehflaeche->setParentItem(contentItem());
    // Below the hosted view: its controls take their own presses first.
    m_ziehflaeche->setZ(-1);
    platziereInhalt();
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
    for (const auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged}) {
        connect(inhalt, signal, this, &FloatingPanel::platziereInhalt);
        connect(inhalt, signal, this, &FloatingPanel::passendeGroesseGeaendert);
    }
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

namespace {

/// The pixels the rounded rectangles cover together.
QRegion vereinigt(const QList<Umriss::Rundung>& rundungen)
{
    QRegion region;
    for (const Umriss::Rundung& rundung : rundungen)
        region += Umriss::flaeche(rundung);
    return region;
}

} // namespace

QRegion FloatingPanel::umriss() const
{
    return vereinigt(schnittvorlage().rundungen);
}

FloatingPanel::Schnittvorlage FloatingPanel::schnittvorlage() const
{
    Schnittvorlage vorlage{.schneiden = !Kompositor::aktuell().laeuft(), .rundungen = {}};
    for (const QPointer<Umriss>& umriss : m_umrisse) {
        if (!umriss)
            continue;
        if (const std::optional<Umriss::Rundung> rundung = umriss->imFenster())
            vorlage.rundungen.append(*rundung);
    }
    return vorlage;
}

void FloatingPanel::nimmUmriss(Umriss* umriss)
{
    if (!m_umrisse.contains(umriss))
        m_umrisse.append(umriss);
    m_geschnittenAus.reset();
}

void FloatingPanel::vergissUmriss(Umriss* umriss)
{
    m_umrisse.removeAll(umriss);
    m_geschnittenAus.reset();
}

void FloatingPanel::formen(bool auchGleich)
{
    // Every frame asks; a frame that moved no marked item (the waveform of a take) builds no region
    // and sends the X server no new shape.
    Schnittvorlage vorlage = schnittvorlage();
    if (!auchGleich && vorlage == m_geschnittenAus)
        return;
    QRegion maske;
    if (vorlage.schneiden) {
        const QRegion region = vereinigt(vorlage.rundungen);
        // An empty mask would be no cut at all: a pixel beside the window cuts everything away while
        // nothing of the view is drawn (it fades in from nothing).
        maske = region.isEmpty() && !m_umrisse.isEmpty() ? QRegion(-1, -1, 1, 1) : region;
    }
    m_geschnittenAus = std::move(vorlage);
    if (auchGleich || maske != mask())
        setMask(maske);
}

void FloatingPanel::zeige()
{
    if (!isVisible()) {
        // The desktop reads the marks when the window is mapped, so they go on before; so does the
        // cut, which is taken from the view laid out.
        create();
        Schwebefenster::aktuell().vorbereiten(winId());
        Ansichten::poliere(contentItem());
        formen(true);
        show();
    }
    raise();
}

void FloatingPanel::verstecke()
{
    hide();
}

void FloatingPanel::exposeEvent(QExposeEvent* event)
{
    QQuickWindow::exposeEvent(event);
    const bool aufgedeckt = isExposed();
    if (aufgedeckt && !m_warAufgedeckt)
        Q_EMIT this->aufgedeckt();
    m_warAufgedeckt = aufgedeckt;
}

void FloatingPanel::moveEvent(QMoveEvent* event)
{
    QQuickWindow::moveEvent(event);
    meldeOrt();
}

void FloatingPanel::meldeOrt()
{
    // The window system confirms each move of a drag after the drag has announced it already.
    if (position() == m_gemeldeterOrt)
        return;
    m_gemeldeterOrt = position();
    Q_EMIT bewegt();
}

void FloatingPanel::platziereInhalt()
{
    if (m_ziehflaeche)
        m_ziehflaeche->setSize(size());
    if (!m_inhalt)
        return;
    // The view keeps its own size; one without fills the panel.
    const double breite = m_inhalt->implicitWidth() > 0 ? m_inhalt->implicitWidth() : width();
    const double hoehe = m_inhalt->implicitHeight() > 0 ? m_inhalt->implicitHeight() : height();
    m_inhalt->setSize({breite, hoehe});
    m_inhalt->setPosition(
        {std::round((width() - breite) * m_ausrichtung.x()), std::round((height() - hoehe) * m_ausrichtung.y())});
    // A window that grew is cut anew at once, not at its next frame: until then the old cut would
    // send a click on the new part to the desktop. The new part may show black until it is drawn,
    // where a dark body is about to be.
    formen(false);
}

#pragma once

#include "core/Zeitgeber.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <memory>

class FloatingPanel;
class QObject;
class QQuickItem;

/// The place of one kind of floating card (the error card, the change preview, a watcher's offer):
/// at most one card at a time, above every application, closed after a fixed time. A new card
/// replaces the one showing and gets the full time. Main thread.
class Schwebekarte
{
public:
    /// Where a card of `groesse` stands on a screen whose visible part is `sichtbar` (top-left
    /// origin, y downwards): its top-left corner.
    using Platz = QPointF (*)(const QRectF& sichtbar, const QSizeF& groesse);

    /// How far the card's bottom edge stands above the bottom of the screen's visible part.
    static constexpr double abstandUnten = 74;

    /// Cards at `platz`, bottom centre unless given.
    explicit Schwebekarte(Zeitgeber::Dauer anzeigedauer, Platz platz = &ursprung);
    Schwebekarte(const Schwebekarte&) = delete;
    Schwebekarte& operator=(const Schwebekarte&) = delete;

    /// The top-left corner of a card of `groesse` on a screen whose visible part is `sichtbar`
    /// (top-left origin, y downwards): centred, its bottom `abstandUnten` above the visible bottom.
    static QPointF ursprung(const QRectF& sichtbar, const QSizeF& groesse);
    /// At the top right: its right edge 16 from the visible right, its top 10 below the visible top.
    static QPointF obenRechts(const QRectF& sichtbar, const QSizeF& groesse);

    /// Closes the card showing, then shows `ansicht` (which it takes) at its own size in a new
    /// panel that never takes the focus, and closes it after the time. Null closes only.
    void zeige(QQuickItem* ansicht);
    /// Takes the card off the screen and forgets it; nothing happens when none shows.
    void schliesse();
    /// The card on screen, or null.
    FloatingPanel* panel() const;

    /// The clock of the close; null puts back the real one.
    void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber);

private:
    /// Sizes the panel to the card's own size and places it.
    void passen();

    Zeitgeber::Dauer m_anzeigedauer;
    Platz m_platz;
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    QPointer<FloatingPanel> m_panel;
    Termin m_wegraeumer;
};

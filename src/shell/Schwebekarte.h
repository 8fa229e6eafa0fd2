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

/// The place of one kind of floating card (the error card, the change preview): at most one card
/// at a time, horizontally centred at the bottom of the screen above every application, closed
/// after a fixed time. A new card replaces the one showing and gets the full time. Main thread.
class Schwebekarte
{
public:
    /// How far the card's bottom edge stands above the bottom of the screen's visible part.
    static constexpr double abstandUnten = 74;

    explicit Schwebekarte(Zeitgeber::Dauer anzeigedauer);
    Schwebekarte(const Schwebekarte&) = delete;
    Schwebekarte& operator=(const Schwebekarte&) = delete;

    /// The top-left corner of a card of `groesse` on a screen whose visible part is `sichtbar`
    /// (top-left origin, y downwards): centred, its bottom `abstandUnten` above the visible bottom.
    static QPointF ursprung(const QRectF& sichtbar, const QSizeF& groesse);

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
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    QPointer<FloatingPanel> m_panel;
    Termin m_wegraeumer;
};

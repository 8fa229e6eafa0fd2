#pragma once

#include "shell/Umriss.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QSizeF>

#include <optional>

class QExposeEvent;
class QMoveEvent;

/// A borderless overlay above the windows of other programs, on every workspace, out of the task
/// bar and pager, transparent but for its one hosted view. It never takes the input focus unless
/// `allowsKey` is set, and showing it never activates the program. Its users set its size and place;
/// when `ziehbar`, the user moves it by dragging its background. Without a compositing manager
/// (`Kompositor`) the window is cut to the items its view marks with `Umriss`, so nothing of its
/// transparent rest shows black; with one it keeps its whole, soft-edged rectangle.
class FloatingPanel : public QQuickWindow
{
    Q_OBJECT

public:
    FloatingPanel();
    ~FloatingPanel() override;

    /// Whether the panel may take the keyboard focus (when clicked); false by default.
    bool allowsKey() const { return m_allowsKey; }
    void setAllowsKey(bool allowsKey);

    /// Whether the user can move the panel by dragging its background, wherever no control of the
    /// hosted view takes the press; false by default. The panel follows the pointer itself, so
    /// this works with and without a window manager.
    bool ziehbar() const { return m_ziehflaeche != nullptr; }
    void setZiehbar(bool ziehbar);
    /// While the user drags the panel by its background (until the release has been handled),
    /// where the drag put it, as asked of the window system, whose confirmations of the drag's
    /// earlier moves can still arrive afterwards and move `position` back for a moment; otherwise
    /// the present place, also during a move the window manager makes.
    QPoint gezogenerOrt() const { return m_gezogenerOrt.value_or(position()); }

    /// The hosted view, or null.
    QQuickItem* inhalt() const { return m_inhalt; }
    /// Hosts `inhalt` in place of the previous view, which is released; the panel owns it from now on.
    void setInhalt(QQuickItem* inhalt);

    /// Where the view stands when the panel is larger than the view's own size: the share of the
    /// free width left of it and of the free height above it. Centred by default.
    QPointF inhaltAusrichtung() const { return m_ausrichtung; }
    void setInhaltAusrichtung(QPointF anteile);

    /// The hosted view's own (implicit) size; empty without a view.
    QSizeF passendeGroesse() const;

    /// The union of the marked items' rounded rectangles in window coordinates, as drawn now.
    QRegion umriss() const;
    /// Called by `Umriss` as a marked item enters or leaves this panel.
    void nimmUmriss(Umriss* umriss);
    void vergissUmriss(Umriss* umriss);

    /// Brings the panel to the front of every other window without activating the program.
    void zeige();
    /// Takes the panel off the screen.
    void verstecke();

Q_SIGNALS:
    /// The panel's place on the screen changed: dragged by the user or placed by the program.
    void bewegt();
    /// The hosted view's own size changed: its users re-measure and re-place the panel.
    void passendeGroesseGeaendert();
    /// A drag of the background ended without its button release reaching the panel (the panel
    /// was hidden meanwhile, or the pointer was taken from it).
    void ziehenAbgebrochen();
    /// The window manager mapped the panel and it is on the screen now (after `zeige`).
    void aufgedeckt();

protected:
    void moveEvent(QMoveEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    friend class Ziehflaeche;

    void platziereInhalt();
    /// Cuts the window to `umriss` without a compositing manager, else takes the cut away; a cut
    /// equal to the window's present one is sent again only when `auchGleich` (a new native window).
    void formen(bool auchGleich);

    /// What a cut is made from: whether the window is cut at all (not with a compositing manager),
    /// and the marked items' rounded rectangles as laid out.
    struct Schnittvorlage {
        bool schneiden = false;
        QList<Umriss::Rundung> rundungen;
        friend bool operator==(const Schnittvorlage&, const Schnittvorlage&) = default;
    };
    Schnittvorlage schnittvorlage() const;
    /// Announces `bewegt` when the place differs from the one announced last.
    void meldeOrt();

    bool m_allowsKey = false;
    /// The item below the hosted view that takes the presses on the background; null unless `ziehbar`.
    QQuickItem* m_ziehflaeche = nullptr;
    QPoint m_gemeldeterOrt;
    std::optional<QPoint> m_gezogenerOrt;
    bool m_warAufgedeckt = false;
    QPointer<QQuickItem> m_inhalt;
    QPointF m_ausrichtung{0.5, 0.5};
    QList<QPointer<Umriss>> m_umrisse;
    /// What the present cut was made from; none before the first cut and after a marked item came
    /// or went.
    std::optional<Schnittvorlage> m_geschnittenAus;
};

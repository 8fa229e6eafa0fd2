#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>

class QMoveEvent;

/// A borderless overlay above the windows of other programs, on every workspace, out of the task
/// bar and pager, transparent but for its one hosted view. It never takes the input focus unless
/// `allowsKey` is set, and showing it never activates the program. Its users set its size and place;
/// when `ziehbar`, the user moves it by dragging its background.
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

    /// Brings the panel to the front of every other window without activating the program.
    void zeige();
    /// Takes the panel off the screen.
    void verstecke();

Q_SIGNALS:
    /// The panel's place on the screen changed: dragged by the user or placed by the program.
    void bewegt();
    /// A drag of the background ended without its button release reaching the panel (the panel
    /// was hidden meanwhile, or the pointer was taken from it).
    void ziehenAbgebrochen();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    friend class Ziehflaeche;

    void platziereInhalt();
    /// Announces `bewegt` when the place differs from the one announced last.
    void meldeOrt();

    bool m_allowsKey = false;
    /// The item below the hosted view that takes the presses on the background; null unless `ziehbar`.
    QQuickItem* m_ziehflaeche = nullptr;
    QPoint m_gemeldeterOrt;
    QPointer<QQuickItem> m_inhalt;
    QPointF m_ausrichtung{0.5, 0.5};
};

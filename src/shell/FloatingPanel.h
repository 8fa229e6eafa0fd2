#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>

/// A borderless overlay above the windows of other programs, on every workspace, out of the task
/// bar and pager, transparent but for its one hosted view. It never takes the input focus unless
/// `allowsKey` is set, and showing it never activates the program. Its users set its size and place.
class FloatingPanel : public QQuickWindow
{
    Q_OBJECT

public:
    FloatingPanel();
    ~FloatingPanel() override;

    /// Whether the panel may take the keyboard focus (when clicked); false by default.
    bool allowsKey() const { return m_allowsKey; }
    void setAllowsKey(bool allowsKey);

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

private:
    void platziereInhalt();

    bool m_allowsKey = false;
    QPointer<QQuickItem> m_inhalt;
    QPointF m_ausrichtung{0.5, 0.5};
};

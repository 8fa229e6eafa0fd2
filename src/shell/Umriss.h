#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QRegion>
#include <QtQml/qqmlregistration.h>

#include <optional>

class FloatingPanel;
class QQuickWindow;

/// Marks an item as part of its overlay's opaque body: a rounded rectangle of the item's size with
/// the corner `radius`, written in QML as `Umriss.radius: 14` on the item. Without a compositing
/// manager an overlay's window is cut to the union of its marked items (see `FloatingPanel`), so
/// its transparent rest lets the desktop through instead of showing black. Main thread.
class Umriss : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Umriss wird an ein Item angehängt.")
    QML_ATTACHED(Umriss)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit Umriss(QObject* traeger);
    ~Umriss() override;

    static Umriss* qmlAttachedProperties(QObject* traeger);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    /// A rounded rectangle in window coordinates.
    struct Rundung {
        QRectF rahmen;
        qreal radius = 0;
        friend bool operator==(const Rundung&, const Rundung&) = default;
    };
    /// Where the item stands in its window as laid out (its opacity and scale left out); none
    /// while it is hidden.
    std::optional<Rundung> imFenster() const;

    /// The pixels of a window (its top-left pixel at 0, 0) that the rounded rectangle covers: each
    /// one whose centre lies inside (on the top or left edge counts, on the bottom or right edge
    /// does not). The radius is at most half the shorter side.
    static QRegion flaeche(const Rundung& rundung);

Q_SIGNALS:
    void radiusChanged();

private:
    /// Leaves the panel the item was in and joins the one it is in now.
    void fensterGewechselt(QQuickWindow* fenster);

    QPointer<QQuickItem> m_item;
    QPointer<FloatingPanel> m_panel;
    qreal m_radius = 0;
};

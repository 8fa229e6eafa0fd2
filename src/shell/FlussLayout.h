#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <span>
#include <vector>

/// Where the flow puts its children: the top-left corner of each, in order, and the size of the
/// whole arrangement.
struct FlussOrdnung {
    std::vector<QPointF> orte;
    QSizeF groesse;

    bool operator==(const FlussOrdnung&) const = default;
};

/// Lays out children of the given sizes left to right, starting a new row below when the next
/// child would end beyond `grenze`; `abstand` lies between neighbours of a row and between rows.
/// Rows share their top edge and are as high as their tallest child. A child wider than the limit
/// gets a row of its own (the first row never stays empty) and reaches beyond the limit. The
/// arrangement is `grenze` wide; an infinite limit never breaks and is as wide as its one row.
FlussOrdnung flussOrdnen(std::span<const QSizeF> groessen, double grenze, double abstand);

/// A container that places its visible children in their own (implicit) sizes in rows like words
/// in a paragraph, by `flussOrdnen`. Its width is the limit: one set by its user, else 600. Its
/// implicit height is that of the rows.
class FlussLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal abstand READ abstand WRITE setAbstand NOTIFY abstandChanged)

public:
    /// The limit when nobody sets the width.
    static constexpr double standardBreite = 600;

    explicit FlussLayout(QQuickItem* parent = nullptr);

    /// The gap between neighbours in a row and between two rows.
    qreal abstand() const { return m_abstand; }
    void setAbstand(qreal abstand);

Q_SIGNALS:
    void abstandChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& neu, const QRectF& alt) override;
    void componentComplete() override;

private:
    /// The children that take part, in order.
    QList<QQuickItem*> teilnehmer() const;
    void beobachte(QQuickItem* kind);
    void neuOrdnen();

    qreal m_abstand = 0;
    /// Set while the layout moves and sizes its own children, whose changes then need no new pass.
    bool m_ordnet = false;
};

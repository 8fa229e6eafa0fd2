#include "shell/FlussLayout.h"

#include <algorithm>
#include <cmath>

FlussOrdnung flussOrdnen(std::span<const QSizeF> groessen, double grenze, double abstand)
{
    FlussOrdnung ordnung;
    ordnung.orte.reserve(groessen.size());
    double x = 0;
    double y = 0;
    double zeilenhoehe = 0;
    double breitesteZeile = 0;
    bool zeileBelegt = false;
    for (const QSizeF& groesse : groessen) {
        if (zeileBelegt && x + groesse.width() > grenze) {
            y += zeilenhoehe + abstand;
            x = 0;
            zeilenhoehe = 0;
        }
        ordnung.orte.emplace_back(x, y);
        breitesteZeile = std::max(breitesteZeile, x + groesse.width());
        x += groesse.width() + abstand;
        zeilenhoehe = std::max(zeilenhoehe, groesse.height());
        zeileBelegt = true;
    }
    ordnung.groesse = QSizeF(std::isinf(grenze) ? breitesteZeile : grenze, y + zeilenhoehe);
    return ordnung;
}

namespace {

/// A child's own size: its implicit one, else the one its author gave it.
QSizeF eigeneGroesse(const QQuickItem* kind)
{
    return {kind->implicitWidth() > 0 ? kind->implicitWidth() : kind->width(),
            kind->implicitHeight() > 0 ? kind->implicitHeight() : kind->height()};
}

} // namespace

FlussLayout::FlussLayout(QQuickItem* parent)
    : QQuickItem(parent)
{
    setImplicitWidth(standardBreite);
}

void FlussLayout::setAbstand(qreal abstand)
{
    if (qFuzzyCompare(m_abstand, abstand))
        return;
    m_abstand = abstand;
    Q_EMIT abstandChanged();
    neuOrdnen();
}

QList<QQuickItem*> FlussLayout::teilnehmer() const
{
    QList<QQuickItem*> kinder = childItems();
    // A repeater is an item of the layout that only makes the others.
    kinder.removeIf([](const QQuickItem* kind) { return !kind->isVisible() || kind->inherits("QQuickRepeater"); });
    return kinder;
}

void FlussLayout::beobachte(QQuickItem* kind)
{
    for (const auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
                              &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(kind, signal, this, &FlussLayout::neuOrdnen);
}

void FlussLayout::neuOrdnen()
{
    if (!m_ordnet)
        polish();
}

void FlussLayout::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        beobachte(value.item);
        neuOrdnen();
    } else if (change == ItemChildRemovedChange) {
        disconnect(value.item, nullptr, this, nullptr);
        neuOrdnen();
    }
    QQuickItem::itemChange(change, value);
}

void FlussLayout::geometryChange(const QRectF& neu, const QRectF& alt)
{
    QQuickItem::geometryChange(neu, alt);
    if (neu.width() != alt.width())
        neuOrdnen();
}

void FlussLayout::componentComplete()
{
    QQuickItem::componentComplete();
    neuOrdnen();
}

void FlussLayout::updatePolish()
{
    const QList<QQuickItem*> kinder = teilnehmer();
    std::vector<QSizeF> groessen;
    groessen.reserve(kinder.size());
    for (const QQuickItem* kind : kinder)
        groessen.push_back(eigeneGroesse(kind));
    // Measured and placed against the same width, so both see the same rows.
    const double grenze = widthValid() ? width() : standardBreite;
    const FlussOrdnung ordnung = flussOrdnen(groessen, grenze, m_abstand);

    m_ordnet = true;
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        QQuickItem* kind = kinder[i];
        kind->setPosition(ordnung.orte[i]);
        kind->setSize(groessen[i]);
    }
    setImplicitSize(ordnung.groesse.width(), ordnung.groesse.height());
    m_ordnet = false;
}

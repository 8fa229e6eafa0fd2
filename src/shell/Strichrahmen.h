#pragma once

#include "shell/Gemalt.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// A dashed outline drawn inside the edge of a rounded rectangle or capsule: dashes of `strich`
/// and gaps of `luecke` points, `breite` points wide, with square ends and sharp corners. A
/// `radius` below 0 rounds by half the shorter side.
class Strichrahmen : public Gemalt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ farbe WRITE setFarbe NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal breite READ breite WRITE setBreite NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal strich READ strich WRITE setStrich NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal luecke READ luecke WRITE setLuecke NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY aussehenGeaendert)

public:
    explicit Strichrahmen(QQuickItem* parent = nullptr);

    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    qreal breite() const { return m_breite; }
    void setBreite(qreal breite);
    qreal strich() const { return m_strich; }
    void setStrich(qreal strich);
    qreal luecke() const { return m_luecke; }
    void setLuecke(qreal luecke);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

private:
    QColor m_farbe = Qt::white;
    qreal m_breite = 1;
    qreal m_strich = 4;
    qreal m_luecke = 3;
    qreal m_radius = -1;
};

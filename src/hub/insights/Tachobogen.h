#pragma once

#include "shell/Gemalt.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// The share cards' gauge: the upper half circle as a track and, over it from the left end, the
/// filled part up to `anteil`, both 9 wide with round ends (see `Einblicke::tachoBogen`). A still
/// drawing, repainted only when a property changes.
class Tachobogen : public Gemalt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double anteil READ anteil WRITE setAnteil NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor farbe READ farbe WRITE setFarbe NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor spur READ spur WRITE setSpur NOTIFY aussehenGeaendert)

public:
    explicit Tachobogen(QQuickItem* parent = nullptr);

    double anteil() const { return m_anteil; }
    void setAnteil(double anteil);
    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    QColor spur() const { return m_spur; }
    void setSpur(const QColor& spur);

    void paint(QPainter* painter) override;

private:
    double m_anteil = 0;
    QColor m_farbe = Qt::black;
    QColor m_spur = Qt::lightGray;
};

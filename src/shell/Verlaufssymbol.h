#pragma once

#include "shell/Gemalt.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// A symbol (see `Symbole`) painted with a diagonal gradient from `von` at the top-left of the
/// glyph to `bis` at its bottom-right. Sized like a `Symbol` of the same `size`.
class Verlaufssymbol : public Gemalt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY aussehenGeaendert)
    Q_PROPERTY(qreal size READ groesse WRITE setGroesse NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor von READ von WRITE setVon NOTIFY aussehenGeaendert)
    Q_PROPERTY(QColor bis READ bis WRITE setBis NOTIFY aussehenGeaendert)

public:
    explicit Verlaufssymbol(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    qreal groesse() const { return m_groesse; }
    void setGroesse(qreal groesse);
    QColor von() const { return m_von; }
    void setVon(const QColor& farbe);
    QColor bis() const { return m_bis; }
    void setBis(const QColor& farbe);

    void paint(QPainter* painter) override;

private:
    QFont schrift() const;
    void neuMessen();

    QString m_name;
    QString m_zeichen;
    qreal m_groesse = 11;
    QColor m_von;
    QColor m_bis;
};

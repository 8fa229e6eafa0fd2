#include "shell/Verlaufssymbol.h"

#include "shell/Rundform.h"
#include "shell/Symbole.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

Verlaufssymbol::Verlaufssymbol(QQuickItem* parent)
    : Gemalt(parent)
{
    neuMessen();
}

void Verlaufssymbol::setName(const QString& name)
{
    // Measured before the view hears of the change.
    if (m_name == name)
        return;
    m_name = name;
    m_zeichen = Symbole::glyphe(name);
    neuMessen();
    Q_EMIT aussehenGeaendert();
}

void Verlaufssymbol::setGroesse(qreal groesse)
{
    if (qFuzzyCompare(m_groesse, groesse))
        return;
    m_groesse = groesse;
    neuMessen();
    Q_EMIT aussehenGeaendert();
}

void Verlaufssymbol::setVon(const QColor& farbe)
{
    aendere(m_von, farbe);
}

void Verlaufssymbol::setBis(const QColor& farbe)
{
    aendere(m_bis, farbe);
}

QFont Verlaufssymbol::schrift() const
{
    QFont f(Symbole::schriftfamilie());
    f.setPixelSize(std::max(1, qRound(m_groesse)));
    return f;
}

// The natural size is the one a Text with the same glyph and font would have.
void Verlaufssymbol::neuMessen()
{
    const QFontMetricsF masse(schrift());
    setImplicitSize(m_zeichen.isEmpty() ? 0 : masse.horizontalAdvance(m_zeichen), masse.height());
}

void Verlaufssymbol::paint(QPainter* painter)
{
    if (m_zeichen.isEmpty())
        return;
    const QFont f = schrift();
    const QFontMetricsF masse(f);
    QPainterPath form;
    form.addText(QPointF(0, masse.ascent()), f, m_zeichen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The gradient spans the glyph's own outline, as a gradient fill of the symbol would.
    painter->setBrush(Rundform::diagonale(m_von, m_bis));
    painter->drawPath(form);
}

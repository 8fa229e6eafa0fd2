#include "shell/Kurzhilfe.h"

#include <QApplication>
#include <QCursor>
#include <QQuickItem>
#include <QToolTip>

namespace {

// Widgets' tooltips need the widget application the program runs as.
bool hatWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void Kurzhilfe::zeige(QQuickItem* item, const QString& text) const
{
    if (!item || text.isEmpty() || !hatWidgets())
        return;
    const QPointF unten = item->mapToGlobal(QPointF(0, item->height()));
    QToolTip::showText(QPoint(QCursor::pos().x(), qRound(unten.y()) + 4), text);
}

void Kurzhilfe::verberge() const
{
    if (hatWidgets())
        QToolTip::hideText();
}

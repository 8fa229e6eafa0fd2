#include "shell/Gemalt.h"

Gemalt::Gemalt(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Gemalt::aussehenGeaendert, this, [this] { aussehenAktualisieren(); });
}

#include "core/Zeichen.h"

#include <QTextBoundaryFinder>

namespace zeichen {

QString anfang(const QString& text, int anzahl)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int gezaehlt = 0;
    while (gezaehlt < anzahl && finder.toNextBoundary() != -1)
        ++gezaehlt;
    return gezaehlt < anzahl ? text : text.left(finder.position());
}

} // namespace zeichen

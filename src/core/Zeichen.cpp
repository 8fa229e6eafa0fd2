#include "core/Zeichen.h"

#include <QStringList>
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

QList<QStringView> sichtbareStuecke(QStringView text)
{
    QList<QStringView> liste;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype vorher = 0;
    for (qsizetype grenze = finder.toNextBoundary(); grenze != -1; grenze = finder.toNextBoundary()) {
        liste.append(text.sliced(vorher, grenze - vorher));
        vorher = grenze;
    }
    return liste;
}

QStringList sichtbare(const QString& text)
{
    QStringList liste;
    for (const QStringView stueck : sichtbareStuecke(text))
        liste.append(stueck.toString());
    return liste;
}

qsizetype anzahl(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype gezaehlt = 0;
    while (finder.toNextBoundary() != -1)
        ++gezaehlt;
    return gezaehlt;
}

int wortzahl(const QString& text)
{
    return int(QStringView(text).split(u' ', Qt::SkipEmptyParts).size());
}

QString fortgesetzt(const QString& satz, const QString& fortsetzung)
{
    QString anfang = satz.trimmed();
    if (anfang.endsWith(u'.') && !anfang.endsWith(QStringLiteral("..")))
        anfang.chop(1);
    return anfang + QStringLiteral(" — ") + fortsetzung;
}

} // namespace zeichen

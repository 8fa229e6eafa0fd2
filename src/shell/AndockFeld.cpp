#include "shell/AndockFeld.h"

#include <QVariant>

QList<AndockFeld> AndockFeld::aus(const QRectF& sichtbar, const QList<Dockfeld>& felder,
                                  const std::optional<Dockfeld>& naechstes)
{
    QList<AndockFeld> ergebnis;
    ergebnis.reserve(felder.size());
    for (const Dockfeld& feld : felder) {
        AndockFeld f;
        f.rahmen = feld.rahmen.translated(-sichtbar.topLeft());
        f.aktiv = naechstes && naechstes->platz == feld.platz;
        ergebnis.append(f);
    }
    return ergebnis;
}

QVariantList AndockFeld::fuerAnsicht(const QList<AndockFeld>& felder)
{
    QVariantList liste;
    liste.reserve(felder.size());
    for (const AndockFeld& feld : felder)
        liste.append(QVariant::fromValue(feld));
    return liste;
}

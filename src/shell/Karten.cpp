#include "shell/Karten.h"

#include "shell/Fehlerkarte.h"
#include "shell/Umformschau.h"

void Karten::zeigeFehler(const QString& satz)
{
    Fehlerkarte::zeigen(satz);
}

void Karten::zeigeUmformung(const QString& roh, const QString& fertig)
{
    Umformschau::zeigen(roh, fertig);
}

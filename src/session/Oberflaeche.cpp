#include "session/Oberflaeche.h"

Oberflaeche::~Oberflaeche() = default;

void Oberflaeche::zeigeFehler(const QString&) {}

void Oberflaeche::zeigeUmformung(const QString&, const QString&) {}

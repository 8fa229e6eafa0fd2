#include "meetings/Angebotskarte.h"

Angebotskarte::~Angebotskarte() = default;

void Angebotskarte::zeige(const Angebot&, std::function<void()>) {}

void Angebotskarte::schliesse() {}

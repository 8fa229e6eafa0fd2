#include "platform/Ausgabe.h"

Ausgabe::~Ausgabe() = default;

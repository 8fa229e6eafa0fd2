#include "platform/Klaenge.h"

Klaenge::~Klaenge() = default;

#include "platform/Fensterliste.h"

Fensterliste::~Fensterliste() = default;

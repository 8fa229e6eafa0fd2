#include "platform/Anwendungssymbol.h"

Anwendungssymbol::~Anwendungssymbol() = default;

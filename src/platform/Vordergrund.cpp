#include "platform/Vordergrund.h"

Vordergrund::~Vordergrund() = default;

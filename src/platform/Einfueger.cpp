#include "platform/Einfueger.h"

Einfueger::~Einfueger() = default;

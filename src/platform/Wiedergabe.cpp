#include "platform/Wiedergabe.h"

Wiedergabe::~Wiedergabe() = default;

#include "platform/Prozesse.h"

Prozesse::~Prozesse() = default;

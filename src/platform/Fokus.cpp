#include "platform/Fokus.h"

Fokus::~Fokus() = default;

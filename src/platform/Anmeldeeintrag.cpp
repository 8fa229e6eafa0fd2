#include "platform/Anmeldeeintrag.h"

Anmeldeeintrag::~Anmeldeeintrag() = default;

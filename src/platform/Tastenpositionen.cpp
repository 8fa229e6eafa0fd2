#include "platform/Tastenpositionen.h"

Tastenpositionen::~Tastenpositionen() = default;

#include "platform/Tastensender.h"

Tastensender::~Tastensender() = default;

#include "platform/Schluesselbund.h"

Schluesselbund::~Schluesselbund() = default;

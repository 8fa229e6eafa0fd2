#include "platform/Tastatur.h"

Tastatur::~Tastatur() = default;

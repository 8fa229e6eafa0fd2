#include "platform/Kalenderquelle.h"

Kalenderquelle::~Kalenderquelle() = default;

#include "platform/Dateimanager.h"

Dateimanager::~Dateimanager() = default;

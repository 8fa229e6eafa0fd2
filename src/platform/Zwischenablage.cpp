#include "platform/Zwischenablage.h"

Zwischenablage::~Zwischenablage() = default;

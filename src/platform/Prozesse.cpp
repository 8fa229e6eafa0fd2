#include "platform/Prozesse.h"

Prozesse::~Prozesse() = default;

QCoro::Task<QList<Prozess>> Prozesse::frage()
{
    co_return laufende();
}

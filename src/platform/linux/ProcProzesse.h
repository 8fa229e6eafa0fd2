#pragma once

#include "platform/Prozesse.h"

/// The user's processes from /proc: those of the program's own user, each with its command name
/// and the file name of its executable (empty where the kernel does not show it, as for kernel
/// threads and processes that changed their user).
class ProcProzesse : public Prozesse
{
public:
    QList<Prozess> laufende() override;
};

#pragma once

#include "platform/Prozesse.h"

/// The user's processes from /proc: those of the program's own user, each with its command name
/// and the file name of its executable (empty where the kernel does not show it, as for kernel
/// threads and processes that changed their user). A scan reads three files of every process, so
/// `frage` scans on a thread of Qt's pool.
class ProcProzesse : public Prozesse
{
public:
    QList<Prozess> laufende() override;
    QCoro::Task<QList<Prozess>> frage() override;
};

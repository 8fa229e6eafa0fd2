#pragma once

#include <QString>

/// An update's restart: the installed new build takes this program's place once this process has
/// ended. Started earlier, it would read the notes while this one still writes them (and delete the
/// file being written as a leftover of an interrupted write), and find the program's name on the
/// session bus still held.
namespace neustart {

/// What the user learns when the new build cannot be started.
QString fehlschlag();

/// Whether `programm` is an executable file: only then does the program quit to restart.
bool startbar(const QString& programm);

/// Starts `programm` without arguments as soon as this process has ended, however it ends, through
/// a child process that waits for that; when it cannot be started, `fehlschlag()` goes to standard
/// error. The program's very last step, after every write.
void nachDemEnde(const QString& programm);

} // namespace neustart

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

/// File operations every store shares: private folders, atomic private writes, keeping a damaged
/// file aside, and checking names read from data files.
namespace files {

/// Creates the folder (and missing parents) with mode 0700 for the folder itself. True when it exists.
bool makePrivateDirectory(const QString& path);

/// The private folder of the program's temporary audio files ("velmora-<uid>" in the temporary
/// folder, mode 0700), created when missing. Empty when it cannot be made safe to use: a folder of
/// that name that is a link or belongs to someone else is never used.
QString temporaryDirectory();

/// Replaces the file at `path` by `bytes` in one step: readers see the old or the new content,
/// never a part. The file is readable by its owner only (0600) from the moment it appears.
bool writeAtomically(const QString& path, const QByteArray& bytes);

/// Renames the file to an unused name beside it ("history.unlesbar-20261216-101500.json"),
/// so that a file we could not read is never overwritten. Returns the new path, or an empty string.
QString keepAside(const QString& path);

/// True for a name that stays inside the folder it is looked up in: no separator, not "." or "..".
bool isPlainFileName(QStringView name);

} // namespace files

#pragma once

#include "core/Schreibergebnis.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <atomic>
#include <optional>

/// File operations every store shares: private folders, atomic private writes, keeping a damaged
/// file aside, and checking names read from data files.
namespace files {

/// Creates the folder (and missing parents) with mode 0700 for the folder itself. True when it exists.
bool makePrivateDirectory(const QString& path);

/// Narrows a real folder (not a link) to mode 0700 when others may enter it. True when the folder
/// is closed to others afterwards.
bool tightenDirectory(const QString& path);

/// The private folder of the program's temporary audio files ("velmora-<uid>" in the temporary
/// folder, mode 0700), created when missing. Empty when it cannot be made safe to use: a folder of
/// that name that is a link or belongs to someone else is never used.
QString temporaryDirectory();

/// Replaces the file at `path` by `bytes` in one step: readers see the old or the new content,
/// never a part. Every byte is written, flushed and synced to the disk before the new file takes the
/// old one's place; on any failure the old file stays as it was and the temporary file goes. The
/// file is readable by its owner only (0600) from the moment it appears. A link at `path` is
/// replaced by the file, its target never written.
Schreibergebnis writeAtomically(const QString& path, const QByteArray& bytes);

/// Writes all of `bytes` to the open file `descriptor`, then syncs it to the disk.
Schreibergebnis writeAndSync(int descriptor, const QByteArray& bytes);

/// A file written piece by piece that takes the place of `path` in one step when it is finished,
/// as `writeAtomically` does: readers see the old or the new content, never a part; 0600 from the
/// start; a link at `path` is replaced, never followed. What is written is passed on in large
/// blocks, so a file far larger than memory wants to hold at once can be written. A file that is
/// not finished (or whose writing failed) goes when the object does, and the old file stays.
class AtomareDatei
{
public:
    explicit AtomareDatei(const QString& path);
    ~AtomareDatei();
    AtomareDatei(const AtomareDatei&) = delete;
    AtomareDatei& operator=(const AtomareDatei&) = delete;

    /// Appends `bytes`; false once anything has failed (the cause is kept for `abschliessen`).
    bool schreiben(QByteArrayView bytes);
    /// Writes what waits, syncs it to the disk and puts the file in place. Call it once.
    Schreibergebnis abschliessen();

private:
    bool leeren();

    QByteArray m_ziel;
    QByteArray m_temporaer;
    int m_datei = -1;
    QByteArray m_puffer;
    Schreibergebnis m_ergebnis;
};

/// Renames the file (or a link in its place, never what it points to) to an unused name beside it
/// ("history.unlesbar-20261216-101500.json"), so that a file we could not read is never
/// overwritten. Returns the new path, or an empty string with `errno` telling why.
QString keepAside(const QString& path);

/// Writes `bytes`, what the file at `path` held, to a new file (0600) beside it under the name
/// `keepAside` would give, and leaves the file where it is: for a file whose readable part stays in
/// use while a save drops what could not be read. Returns the new path, or an empty string with
/// `errno` telling why (nothing is left behind then).
QString keepCopyAside(const QString& path, const QByteArray& bytes);

/// True for text a data file of ours may hold: valid UTF-8 to its last byte, no NUL byte.
bool isPlainText(QByteArrayView bytes);

/// The path as the user reads it in a sentence: the home folder as "~".
QString anzeigePfad(const QString& path);

/// Whether anything is at `path`, a link too, also one that leads nowhere.
bool entryExists(const QString& path);

/// The content of the plain file at `path`. None when it is missing, a link, no plain file, or
/// cannot be read: a data file is never followed out of its folder. Read in blocks; once
/// `abbruch` is set (from any thread), the read stops after the block under way and gives none.
std::optional<QByteArray> readPlainFile(const QString& path, const std::atomic<bool>* abbruch = nullptr);

/// True for the name of a temporary file an interrupted save left ("rules.json.Ab12Cd",
/// "velmora.conf.Ab12Cd"): ours and the ones Qt's QSaveFile writes.
bool isTemporaryLeftover(QStringView name);

/// Deletes the temporary files interrupted saves left in `folder` (plain files only). Call it only
/// while nothing else saves there.
void removeTemporaryLeftovers(const QString& folder);

/// True for a name that stays inside the folder it is looked up in: no separator, not "." or "..".
bool isPlainFileName(QStringView name);

/// Why `path` is no regular file that can be read (links are followed): a German sentence that
/// names it as `name` ("„x.mp3“ ist eine Pipe, keine Datei."). None when it is one. A pipe, a
/// device or a folder would block or never end a reader that expects a file.
std::optional<QString> keineDatei(const QString& path, const QString& name);

} // namespace files

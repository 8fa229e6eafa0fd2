#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

/// The text of the user-defaults file: the INI dialect of Qt's `QSettings::IniFormat`, read and
/// written by the program itself. Qt's own INI writer goes through a buffered QSaveFile whose failed
/// final flush counts as success (on a full disk the file is replaced by an empty one); through
/// `format()` every byte of a save is checked and synced before the file is replaced.
namespace IniText {

/// Reads an INI text into `werte` (keys of a section as "section/key", "[General]" as no section).
/// Values come back as QSettings' INI reader gives them: text as QString, "a, b" as QStringList,
/// "@ByteArray(…)", "@Variant(…)" and their kin as the values they stand for. False, with `werte`
/// holding what was read so far, when the text is no INI text: not UTF-8, a NUL byte, a line that is
/// neither "[section]", "key=value" nor a comment.
bool lesen(QByteArrayView text, QSettings::SettingsMap& werte);

/// The INI text of `werte`, as QSettings' INI writer would write it: sections sorted, "[General]"
/// first, keys sorted within each.
QByteArray text(const QSettings::SettingsMap& werte);

/// A QSettings format over `lesen` and `text` (registered once, any thread). Its reader counts a
/// link in the file's place as unreadable; its writer writes every byte to the temporary file,
/// syncs it and fails when any step does, so `QSettings::status()` reports the failure and the old
/// file stays. Files in it are plain INI files, readable with `QSettings::IniFormat` too.
QSettings::Format format();

/// The `errno` of this thread's last write through `format()` that failed since `fehlerVergessen`;
/// 0 when none did or the cause is unknown.
int letzterFehler();
/// Forgets this thread's last failure, before a save whose cause `letzterFehler` shall tell.
void fehlerVergessen();

} // namespace IniText

#pragma once

#include <QString>

/// The program's diagnostic reports: plain UTF-8 text files with fixed names in the temporary
/// folder, its only diagnostic output. Each write replaces the whole file in one step.
class BerichtSchreiber
{
public:
    enum class Bericht {
        /// The polish test ("--politurtest").
        politur,
        /// The note-taker's recognition comparison ("--erkennungsvergleich").
        erkennung,
        /// The note-taker's recognition self-test ("--selbsttest").
        selbsttest,
        /// The calendar watcher's report ("--kalenderbericht").
        kalender,
        /// The call watcher's window-title report ("--titel").
        titel,
    };

    /// The report's file name: "velmora-politur.txt", "velmora-erkennung.txt", ...
    static QString dateiname(Bericht bericht);
    /// Where the report is written: its file name in `QDir::tempPath()` as it is now; empty when
    /// that folder does not exist.
    static QString pfad(Bericht bericht);

    /// Writes `text` as the report, readable by its owner only (0600). Anything planted under the
    /// report's name, a link too, is replaced and never written through. A write that is refused
    /// is dropped without a word: false then, which callers may ignore.
    static bool schreiben(Bericht bericht, const QString& text);
};

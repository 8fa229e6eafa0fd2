#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWindow;

/// The open and save panels of the file transcription and the note exports: the desktop's file dialog, transient for the
/// window that asks and modal. Each opens in the user's folder for its kind of file, never in the
/// program's working folder. Main thread.
namespace Dateidialoge {

/// Where a dialog opens.
enum class Ordner {
    bilder,    ///< the user's pictures folder (share cards)
    dokumente, ///< the user's documents folder (transcripts, note exports, imports)
    heim,      ///< the home folder (everything else)
};
/// The folder a dialog of kind `ordner` opens in: the kind's folder when it exists, else the home folder.
QString startordner(Ordner ordner);

/// The title of the open panel.
QString oeffnenTitel();
/// The 16 name extensions of the audio and video files the open panel offers, in lower case.
const QStringList& endungen();
/// The open panel's name patterns: one per extension, in any letter case ("*.[mM][pP]3"), also for
/// dialogs that match names case-sensitively.
QStringList muster(const QStringList& endungen);
/// `pfad` with ".txt" appended unless its name ends in ".txt" already (in any case).
QString mitTxt(const QString& pfad);

/// Lets the user choose one audio or video file; its path, or none when cancelled.
std::optional<QString> audioWaehlen(QWindow* fenster);
/// Lets the user choose text files to read, under `titel`, offering the name filters `filter` and then
/// "Alle Dateien (*)"; one file or, with `mehrere`, any number. The paths; empty when cancelled.
QStringList textdateienWaehlen(QWindow* fenster, const QString& titel, const QStringList& filter, bool mehrere);
/// Lets the user choose where a text goes, proposing the name `vorschlag`; a path ending in ".txt",
/// or none when cancelled.
std::optional<QString> textSpeicherort(QWindow* fenster, const QString& vorschlag);
/// Lets the user choose where a file goes, proposing the name `vorschlag` in the folder of kind
/// `ordner`, with no restriction of its type; the path, or none when cancelled.
std::optional<QString> speicherort(QWindow* fenster, const QString& vorschlag, Ordner ordner = Ordner::dokumente);

} // namespace Dateidialoge

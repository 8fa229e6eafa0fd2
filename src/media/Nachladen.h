#pragma once

/// The codec libraries (FFmpeg) and the on-device recogniser (pocketsphinx) bring about a hundred
/// further libraries with them; loaded with the program they would take most of its start-up and
/// much of its memory. The program therefore does not link them: it calls stand-ins of the same
/// names (made by scripts/nachladen-erzeugen), which load the libraries on first use. A take needs
/// only the conversion library (libswresample with libavutil; its pieces are written by our own
/// `AlacSchreiber`): the shell loads that on a thread of its own as soon as it has started, so the
/// idle bar does not wait for it and the first take's capture thread does not either. The full set
/// with libavcodec and libavformat waits for the first file read. The recogniser waits for a
/// language with an installed model: its warm-up loads it on the engine's thread. The calendar
/// libraries of Evolution Data Server wait for the calendar watcher, the accessibility library
/// (AT-SPI) for the focus watcher; both start after the idle bar.
namespace nachladen {

enum class Bibliothek { ffmpeg, umwandlung, pocketsphinx, kalender, barriere };

/// Loads the libraries of `bibliothek` once, from any thread; false when one of them is missing.
bool laden(Bibliothek bibliothek);

/// The address of the library function `name`. Ends the program with a German line on stderr when
/// the library or the function is missing: the program cannot work without it.
void* symbol(Bibliothek bibliothek, const char* name);

/// Loads the conversion library on a thread of its own and returns at once.
void imHintergrundLaden();

} // namespace nachladen

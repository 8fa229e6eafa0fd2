#pragma once

#include "app/RegulaeresFenster.h"

#include <QColor>
#include <QSize>

#include <memory>

class FileTranscriber;

/// The file-transcription window: the transcriber's view in a regular window of fixed size, and
/// the open and save panels the transcriber shows, transient for it. Main thread.
namespace Transkriptionsfenster {

inline constexpr QSize groesse{560, 460};
/// Behind the view, up to the window's edges.
inline const QColor hintergrund = QColor::fromRgbF(0.03f, 0.035f, 0.05f);

/// Builds the window for `transcriber` (hidden, centred) and sets the transcriber's panels to
/// the desktop's file dialogs above it. Null, with the reason on stderr, when the view fails.
std::unique_ptr<RegulaeresFenster> bauen(FileTranscriber* transcriber);

} // namespace Transkriptionsfenster

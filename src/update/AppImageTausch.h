#pragma once

#include "core/Abbruch.h"
#include "update/Aktualisierungsangebot.h"

#include <QCoroTask>
#include <QString>

/// The running AppImage and its replacement by a newer build.
namespace appimage {

/// The running AppImage: `$APPIMAGE` when it names an existing regular file whose name ends in
/// ".AppImage"; else empty.
QString laufende();

/// Downloads the offered build into a private file (0600) beside `ziel`, checks its size and
/// SHA-256 while it streams, gives it `ziel`'s mode and renames it over `ziel`. A redirect is
/// followed to https addresses only. On any failure throws a German `DomainFehler` (domain
/// "Aktualisierung"); `ziel` is then unchanged and the download is gone. Call it on the main thread.
QCoro::Task<void> tausche(Aktualisierungsangebot angebot, QString ziel, Abbruch abbruch);

} // namespace appimage

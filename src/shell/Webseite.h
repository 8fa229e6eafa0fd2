#pragma once

#include <QUrl>

/// The service's web pages in the user's browser.
namespace webseite {

/// Opens `seite` in the default browser when it is an address the installation may open (https,
/// http on loopback). Without an address, or when no browser can be started, the error card says so
/// instead of nothing happening. True when the browser was asked. Main thread.
bool oeffnen(const QUrl& seite);

} // namespace webseite

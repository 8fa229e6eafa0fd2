#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

/// Handing a note to the chat service: its workspace in the browser, else its application, else
/// its home page.
namespace NotizTeilen {

/// The secure address of `workspace` on `host`; none unless the workspace is one DNS label
/// (letters, digits, inner hyphens, at most 63).
std::optional<QUrl> workspaceAdresse(const QString& workspace, const QString& host);

/// How the desktop is reached.
struct Wege {
    /// Opens an address with the desktop's handler.
    std::function<void(const QUrl&)> adresseOeffnen;
    /// Starts the chat application; false when none is installed.
    std::function<bool()> anwendungStarten;
};

/// The workspace ("slack.workspace") when it forms an address, else the application, else the
/// home page of `host`.
void slackOeffnen(const QString& workspace, const QString& host, const Wege& wege);

} // namespace NotizTeilen

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What the MCP page knows: where the server script and a Node.js program are, and the connector
/// entry an AI desktop application needs to start the server. The program never runs the server.
namespace MCPAnschluss {

/// The script's name and its place relative to a folder above the program (the source tree).
inline constexpr QLatin1StringView skriptName("velmora-mcp.mjs");
inline constexpr QLatin1StringView imQuellbaum("mcp/velmora-mcp.mjs");
/// How many folders above the program the source tree is looked for.
inline constexpr int elternStufen = 6;

/// The server script for the program at `programm` (its executable file): first
/// `<program folder>/../share/velmora/mcp/velmora-mcp.mjs` (the build tree and an installation),
/// then "velmora/mcp/velmora-mcp.mjs" in the data folders of the desktop, then
/// "mcp/velmora-mcp.mjs" in each of the 6 folders above the program's. Only a regular file counts.
std::optional<QString> serverPfad(const QString& programm);

/// The Node.js programs tried first, in order: ~/.local/bin/node, /usr/local/bin/node, /usr/bin/node,
/// /usr/bin/nodejs.
QStringList nodeKandidaten();
/// The first of `kandidaten` that is an executable regular file; else "node" or "nodejs" found on
/// PATH; else the bare command "node".
QString nodeBefehl(const QStringList& kandidaten);

/// The connector entry: eight lines joined by line feeds, without one after the last. The command
/// and the path are written as JSON strings, so any path gives a valid entry.
QString eintrag(const QString& befehl, const QString& pfad);

/// The AI application's settings folder: $XDG_CONFIG_HOME/Claude.
QString kiOrdner();

} // namespace MCPAnschluss

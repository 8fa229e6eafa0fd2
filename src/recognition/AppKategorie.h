#pragma once

#include <QString>
#include <QStringList>

/// The kinds of target application, by their ids matched exactly (whole text, letter case counts):
/// the macOS bundle ids and the desktop ids of the same applications on Linux, native packages and
/// Flatpak, as the desktop layer reports them (without ".desktop"). The polish picks its writing
/// style by the mail, work and private kinds; the insights count entries by all of them.
namespace AppKategorie {

enum class Art { andere, ki, mail, arbeit, privat, doku };

/// The kind of an application id: the lists tried in the order mail, work, private, AI, documents;
/// "andere" for every other id, also the empty one.
Art von(const QString& bundleId);
/// The ids of one kind; empty for "andere".
const QStringList& ids(Art art);

} // namespace AppKategorie

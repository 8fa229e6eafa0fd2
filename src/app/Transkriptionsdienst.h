#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/// Files sent to the program from outside: by "Öffnen mit" in a file manager, which starts
/// `velmora --transkribieren <files>`, either as the first start or as a second one that hands the
/// files to the running program. Stateless.
namespace Transkriptionsdienst {

/// The switch that names the files.
inline constexpr QLatin1StringView schalter{"--transkribieren"};

/// The answer when none of the files sent can be transcribed.
QString keineDatei();

/// The arguments after the switch, up to the next switch, as file addresses ("file:" and other
/// addresses are kept, paths are made absolute from `arbeitsordner`); none when the switch is not
/// given.
std::optional<QStringList> adressen(const QStringList& argumente, const QString& arbeitsordner);

/// The first address that names an existing local regular file; the rest are ignored.
std::optional<QUrl> ersteDatei(const QStringList& adressen);

/// When `ersteDatei` finds none: what is wrong with each of `adressen`, a German sentence for each
/// on a line of its own ("„/home/a/x.mp3“ gibt es nicht."); `keineDatei()` when there are none.
QString abgelehnt(const QStringList& adressen);

} // namespace Transkriptionsdienst

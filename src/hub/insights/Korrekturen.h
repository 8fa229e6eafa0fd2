#pragma once

#include "core/Records.h"

#include <QList>
#include <QString>

/// What the history sheet learns from the user's edit of a dictation: single-word corrections
/// for the dictionary. Pure; any thread.
namespace Korrekturen {

/// `wort` without the punctuation before and after it ("„Welt!“" gives "Welt").
QString ohneSatzzeichen(const QString& wort);

/// The new dictionary entries (`isTypo` true) learnt from the change of `alt` into `neu`, in text
/// order: each changed word of at least 3 characters, on both sides after the surrounding
/// punctuation is taken off, replaced by one other word that differs from it beyond letter case,
/// whose stripped form stands as `wrong` of no entry of `woerterbuch` nor of one learnt before it.
QList<DictEntry> lerne(const QString& alt, const QString& neu, const QList<DictEntry>& woerterbuch);

} // namespace Korrekturen

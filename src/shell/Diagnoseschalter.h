#pragma once

#include "core/Records.h"
#include "core/Zeitgeber.h"
#include "shell/Befehlszeile.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// The command-line switches of the note-taker's diagnostics: "--erkennungsvergleich" and
/// "--selbsttest" run its reports on recordings of the audio folder and write them into the
/// temporary folder. Every failure is silent; the reports carry their own problems. Main thread.
namespace diagnoseschalter {

/// A file of the audio folder and when it was last changed; none when the folder does not say.
struct Aufnahme {
    QString pfad;
    std::optional<QDateTime> geaendert;
};

/// The files of `ordner` in the order of their names; empty when it cannot be listed.
QList<Aufnahme> aufnahmen(const QString& ordner);

/// The recording the self-test plays: of the files whose extension is exactly "wav" or "m4a", the
/// newest; a file without a date counts as the oldest, and of equal dates the first listed wins.
/// None when there is no such file.
std::optional<QString> neuesteAufnahme(const QList<Aufnahme>& liste);

/// The dictionary the note-taker's transcript is cleaned up with, read when a report starts.
using Woerterbuch = std::function<QList<DictEntry>()>;

/// "--erkennungsvergleich": the recordings the switch's value names that exist in the audio folder
/// are compared in German, also when none is left, and the report is written. Nothing happens
/// without the switch or without a value after it.
QCoro::Task<void> erkennungsvergleich(Befehlszeile zeile, Woerterbuch woerterbuch);

/// "--selbsttest": the self-test in German on the newest recording of the audio folder, its report
/// written. Nothing happens without the switch or without a recording.
QCoro::Task<void> selbsttest(Befehlszeile zeile, std::shared_ptr<Zeitgeber> zeit);

} // namespace diagnoseschalter

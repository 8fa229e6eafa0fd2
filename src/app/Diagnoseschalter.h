#pragma once

#include "core/Config.h"
#include "core/Records.h"
#include "core/Zeitgeber.h"
#include "app/Befehlszeile.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DataStore;

/// The command-line switches of the diagnostics: "--politurtest" polishes a sample sentence with
/// the current settings, "--erkennungsvergleich" and "--selbsttest" run the note-taker's reports on
/// recordings of the audio folder; each writes its report into the temporary folder. Every failure
/// is silent; the reports carry their own problems. Main thread.
namespace diagnoseschalter {

/// The polish test's sample: a sentence as people speak it, with filler words, a correction in
/// mid-sentence and two promises with their days.
QString politurProbe();

/// The polish test's report: the way, the seconds with two decimals, the level, the sample and
/// the polished text, which ends the file without a line break.
QString politurBericht(double sekunden, PolishLevel stufe, const QString& roh, const QString& fertig);

/// "--politurtest": polishes the sample with a `Cleaner` of the settings `einstellungen` gives
/// now, as for an e-mail, and writes the report with the level set when it is written. Nothing
/// happens without the switch.
QCoro::Task<void> politurtest(Befehlszeile zeile, std::function<AppConfig()> einstellungen, const DataStore* store);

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

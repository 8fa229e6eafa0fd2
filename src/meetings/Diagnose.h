#pragma once

#include "core/Records.h"
#include "core/Zeitgeber.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

/// The note-taker's two diagnostic reports, which let us judge its recognition on real recordings
/// without a meeting. Both run on the main thread, change nothing of a recording under way and
/// return their lines joined by "\n", without a line break at the end; what goes wrong is written
/// into the report, never thrown.
namespace mitschreiber {

/// The recognition comparison: each of `dateien`, in their order, recognised on this computer and in
/// the cloud in the language `sprache`, with the times taken and the verdict the re-recognition
/// would reach; then the clean-up with `woerterbuch` on a sample sentence, and the re-recognition's
/// safeguards checked on five invented cases.
QCoro::Task<QString> erkennungsvergleich(QStringList dateien, QString sprache, QList<DictEntry> woerterbuch);

/// The live-recognition self-test: `datei` played at its own pace (0.2 s of audio every 200 ms on
/// `zeit`) into live recognition on this computer, with when its partial results came and what it
/// recognised.
QCoro::Task<QString> selbsttest(QString datei, QString sprache, std::shared_ptr<Zeitgeber> zeit);

/// The self-test's closing lines: the word count of the whole `text`, then its first 400 characters.
QString erkanntZeilen(const QString& text);

/// Seconds with one decimal, as the reports write every duration: "2.8".
QString zehntel(double sekunden);

} // namespace mitschreiber

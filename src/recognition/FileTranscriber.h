#pragma once

#include "core/Abbruch.h"
#include "core/Config.h"
#include "media/Packformat.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class DataStore;
class Zwischenablage;

/// Turns a whole audio or video file of any length into text: decodes its first audio stream into a
/// 16 kHz mono WAV, recognises it with the web service in 120-second pieces while it reports
/// progress, polishes results shorter than five minutes like a dictation without an application,
/// adds the text to the history and offers it for copying or saving. One object for the whole run,
/// observed by the file-transcription window; all its calls are made on the main thread.
class FileTranscriber : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString phaseArt READ phaseArt NOTIFY phaseChanged)
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY phaseChanged)
    Q_PROPERTY(int phaseFertig READ phaseFertig NOTIFY phaseChanged)
    Q_PROPERTY(int phaseGesamt READ phaseGesamt NOTIFY phaseChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)

public:
    /// Where the current job stands.
    struct Phase {
        enum class Art { idle, preparing, transcribing, polishing, finished, failed };
        Art art = Art::idle;
        /// preparing: the file name; finished: the final text; failed: the message.
        QString text;
        /// transcribing: pieces recognised so far and pieces in all.
        int done = 0;
        int total = 0;

        static Phase idle() { return {}; }
        static Phase preparing(QString datei) { return {Art::preparing, std::move(datei), 0, 0}; }
        static Phase transcribing(int done, int total) { return {Art::transcribing, {}, done, total}; }
        static Phase polishing() { return {Art::polishing, {}, 0, 0}; }
        static Phase finished(QString text) { return {Art::finished, std::move(text), 0, 0}; }
        static Phase failed(QString meldung) { return {Art::failed, std::move(meldung), 0, 0}; }
        bool operator==(const Phase&) const = default;
    };

    /// The piece length of whole-file recognition, in seconds.
    static constexpr double chunkSeconds = 120;
    /// Audio strictly shorter than this many seconds is polished.
    static constexpr double polierGrenze = 300;
    /// The most a 16-bit mono WAV can hold: its lengths are 32-bit.
    static constexpr qint64 hoechsteWavBytes = 0xFFFFFFFFLL - 44;

    explicit FileTranscriber(QObject* parent = nullptr);
    ~FileTranscriber() override;

    const Phase& phase() const { return m_phase; }
    const QString& fileName() const { return m_fileName; }
    double duration() const { return m_duration; }

    /// The settings a job reads once at its start; the built-in defaults until the shell sets it.
    std::function<AppConfig()> config = [] { return AppConfig{}; };
    /// Without a store nothing is polished and nothing goes into the history.
    QPointer<DataStore> store;
    /// The clipboard the polish reads for "{zwischenablage}"; none: that tag stays empty.
    std::shared_ptr<const Zwischenablage> zwischenablage;
    /// The shell's open panel: the chosen file, or none when the user cancelled.
    std::function<std::optional<QString>()> dateiWaehlen;
    /// The shell's save panel for a proposed name: the chosen location, or none.
    std::function<std::optional<QString>(const QString& vorschlag)> speicherortWaehlen;

    /// Back to idle with no file name and no length. A job under way runs on to its end (adds its
    /// history item, deletes its file) but no longer changes what this object shows.
    Q_INVOKABLE void reset();
    /// Starts a job for the local file `datei`, only while idle; returns at once.
    Q_INVOKABLE void transcribe(const QUrl& datei);
    /// Shows the open panel and starts a job for the chosen file.
    Q_INVOKABLE void pickAndTranscribe();
    /// Shows the save panel and writes `text` there as UTF-8; whether it was written (true also
    /// when the user cancelled). The failure sentence is `speicherFehler`.
    Q_INVOKABLE bool saveToFile(const QString& text);
    /// The sentence of the last failed save ("„Interview.txt“ konnte nicht gesichert werden."),
    /// empty after a save that worked or was cancelled.
    Q_INVOKABLE QString speicherFehler() const { return m_speicherFehler; }

    /// Decodes the first audio stream of the media file `datei` into a new "nufo-src-<UUID>.wav" at
    /// 16 kHz, mono, 16-bit in the private temporary folder, off the calling thread; its path.
    /// Throws a `DomainFehler`: "Nufo" 10 without an audio stream, 12 when nothing could be read,
    /// 13 when the audio is too long for a WAV, else the decoder's or the file's own German error;
    /// `Abgebrochen` as soon as `abbruch` is cancelled. A partly written file is deleted.
    static QCoro::Task<QString> convertToWav(QString datei, Abbruch abbruch = {});
    /// The same, on the calling thread.
    static QString convertToWavJetzt(const QString& datei, const Abbruch& abbruch = {});

    /// The name the save panel proposes for a file's text: its name without the last extension,
    /// then ".txt" ("band.live.m4a" → "band.live.txt").
    static QString vorgeschlagenerName(const QString& dateiname);

    /// The lossless piece format and the cutting into pieces (see `VerlustfreieStuecke`).
    static Packformat verlustfreiPacken();
    static QStringList split(const QString& wav, double seconds);

    /// The phase's kind as a word for the window: "idle", "preparing", "transcribing", "polishing",
    /// "finished" or "failed".
    QString phaseArt() const;
    QString phaseText() const { return m_phase.text; }
    int phaseFertig() const { return m_phase.done; }
    int phaseGesamt() const { return m_phase.total; }

Q_SIGNALS:
    void phaseChanged();
    void fileNameChanged();
    void durationChanged();

private:
    QCoro::Task<void> auftrag(quint64 nummer, QString datei, AppConfig config);
    /// Sets the phase when job `nummer` is still the one shown.
    void setzePhase(quint64 nummer, Phase phase);
    void setzeDauer(quint64 nummer, double dauer);
    bool zeigt(quint64 nummer) const { return nummer == m_auftrag; }

    Phase m_phase;
    QString m_fileName;
    double m_duration = 0;
    /// The number of the job whose state is shown; `reset` moves on to a new one.
    quint64 m_auftrag = 0;
    QString m_speicherFehler;
};

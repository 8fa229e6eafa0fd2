// A media file decoded to the 16 kHz WAV the file transcriber uploads: a 10-minute MP3 and a
// 10-minute AAC track beside a video stream in an MP4 (made with the ffmpeg program at the start).
// Goal: at least 100 times faster than real time (counter "echtzeitfaktor": the audio's length
// divided by the time). Baseline: reading the same file's bytes alone.
// Memory: each conversion in a child process of its own, whose peak resident set is read after
// it ended; a 60-minute MP3 must stay within 4 MB of the 10-minute one and under 32 MB above the
// child's start (the file is streamed, never held whole); 8 GB of zeros named as an MP3 fail with
// at most 64 MB above it.
#include "core/Fehler.h"
#include "recognition/FileTranscriber.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

/// The fixtures, made once in the benchmark's own temporary folder; empty when ffmpeg failed.
QString fixture(const QString& name, const QStringList& argumente)
{
    const QString pfad = QDir::tempPath() + u'/' + name;
    if (QFile::exists(pfad))
        return pfad;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-y"_s} + argumente
                             + QStringList{pfad});
    return p.waitForFinished(600000) && p.exitCode() == 0 ? pfad : QString();
}

QStringList ton(int sekunden)
{
    return {u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:sample_rate=44100:duration=%1"_s.arg(sekunden),
            u"-ac"_s, u"2"_s};
}

QString mp3(int minuten)
{
    return fixture(u"ton-%1min.mp3"_s.arg(minuten), ton(minuten * 60));
}

QString mp4()
{
    return fixture(u"film-10min.mp4"_s,
                   {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=duration=600:size=320x240:rate=15"_s, u"-f"_s,
                    u"lavfi"_s, u"-i"_s, u"sine=frequency=440:sample_rate=48000:duration=600"_s,
                    u"-c:v"_s, u"mpeg4"_s, u"-c:a"_s, u"aac"_s, u"-shortest"_s});
}

void Umwandeln(benchmark::State& state, QString (*datei)())
{
    const QString quelle = datei();
    if (quelle.isEmpty()) {
        state.SkipWithError("ffmpeg konnte die Datei nicht machen");
        return;
    }
    for (auto _ : state) {
        const QString wav = FileTranscriber::convertToWavJetzt(quelle);
        QFile::remove(wav);
    }
    state.counters["echtzeitfaktor"] =
        benchmark::Counter(600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

void Baseline_NurLesen(benchmark::State& state, QString (*datei)())
{
    const QString quelle = datei();
    if (quelle.isEmpty()) {
        state.SkipWithError("ffmpeg konnte die Datei nicht machen");
        return;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (auto _ : state) {
        QFile f(quelle);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("nicht lesbar");
            return;
        }
        while (f.read(block.data(), block.size()) > 0) {
        }
    }
    state.counters["echtzeitfaktor"] =
        benchmark::Counter(600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

QString mp3Zehn()
{
    return mp3(10);
}
QString mp3Sechzig()
{
    return mp3(60);
}

BENCHMARK_CAPTURE(Umwandeln, Mp3_10min, &mp3Zehn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Baseline_NurLesen, Mp3_10min, &mp3Zehn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Umwandeln, Mp4MitVideo_10min, &mp4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Baseline_NurLesen, Mp4MitVideo_10min, &mp4)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Peak resident set of a child that converts `quelle`, and of one that only starts, in MB. With
/// `fehlerErwartet` the conversion must fail with a German sentence, else it must succeed.
std::pair<double, double> spitzeImKind(const QString& quelle, bool fehlerErwartet = false)
{
    const auto kind = [fehlerErwartet](const QString& datei) {
        const pid_t pid = fork();
        if (pid == 0) {
            int code = 0;
            if (!datei.isEmpty()) {
                try {
                    QFile::remove(FileTranscriber::convertToWavJetzt(datei));
                    code = fehlerErwartet ? 1 : 0;
                } catch (const DomainFehler& f) {
                    code = fehlerErwartet && !f.beschreibung().isEmpty() ? 0 : 1;
                } catch (...) {
                    code = 1;
                }
            }
            _exit(code);
        }
        int status = 0;
        rusage nutzung{};
        wait4(pid, &status, 0, &nutzung);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? double(nutzung.ru_maxrss) / 1024 : -1.0;
    };
    return {kind(quelle), kind(QString())};
}

void BM_Spitzenspeicher(benchmark::State& state, QString (*datei)())
{
    const QString quelle = datei();
    if (quelle.isEmpty()) {
        state.SkipWithError("ffmpeg konnte die Datei nicht machen");
        return;
    }
    for (auto _ : state) {
        const auto [mit, ohne] = spitzeImKind(quelle);
        state.counters["spitze_MB"] = mit;
        state.counters["ueber_start_MB"] = mit - ohne;
    }
}
BENCHMARK_CAPTURE(BM_Spitzenspeicher, Mp3_10min, &mp3Zehn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Spitzenspeicher, Mp3_60min, &mp3Sechzig)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 8 GB of zeros named as an MP3, made here with `truncate`: it takes no room on the disk.
QString nullenMp3()
{
    const QString pfad = QDir::tempPath() + u"/nullen-8GB.mp3"_s;
    if (!QFile::exists(pfad) && QProcess::execute(u"truncate"_s, {u"-s"_s, u"8G"_s, pfad}) != 0)
        return {};
    return pfad;
}

// A file that holds no audio, of any size: the conversion fails in German (FFmpeg searched the
// whole file for a stream before, keeping what it read). Goal: peak memory at most 64 MB above the
// child's start. Baseline of the same run: the 10-minute MP3 converted.
void BM_SpitzenspeicherOhneTon(benchmark::State& state)
{
    const QString quelle = nullenMp3();
    const QString vergleich = mp3Zehn();
    if (quelle.isEmpty() || vergleich.isEmpty()) {
        state.SkipWithError("die Dateien fehlen");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        const auto [mit, ohne] = spitzeImKind(quelle, true);
        const double sekunden = double(uhr.elapsed()) / 1000;
        const auto [zehn, ohne2] = spitzeImKind(vergleich);
        if (mit < 0 || zehn < 0) {
            state.SkipWithError("die Umwandlung endete nicht wie erwartet");
            return;
        }
        state.counters["ueber_start_MB"] = mit - ohne;
        state.counters["sekunden"] = sekunden;
        state.counters["baseline_mp3_10min_ueber_start_MB"] = zehn - ohne2;
    }
}
BENCHMARK(BM_SpitzenspeicherOhneTon)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

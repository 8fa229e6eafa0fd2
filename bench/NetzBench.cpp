// An endless reply from a sender on a thread of its own, taken by a process of its own
// (`velmora-endlose-antwort`) whose main thread is busy half of the time; its peak resident memory
// is read after it ended. Goal: the text answer's limit (16 MiB) plus 32 MB at most, in every run.
// Baseline of the same run: the same process with the reply cut at 64 KiB.
#include "support/EndloserSender.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

/// The peak resident memory in MB of one run of the helper against `sender`, with `hoechstens`
/// bytes allowed; negative when it did not end as expected.
double spitze(const EndloserSender& sender, qint64 hoechstens)
{
    const QByteArray adresse = sender.basis().toString().toUtf8() + "/api/llm";
    const QByteArray grenze = QByteArray::number(hoechstens);
    char* argumente[] = {const_cast<char*>(VELMORA_ENDLOSE_ANTWORT), const_cast<char*>(adresse.constData()),
                         const_cast<char*>(grenze.constData()), nullptr};
    pid_t kind = 0;
    if (posix_spawn(&kind, VELMORA_ENDLOSE_ANTWORT, nullptr, nullptr, argumente, environ) != 0)
        return -1;
    int status = 0;
    rusage nutzung{};
    wait4(kind, &status, 0, &nutzung);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? double(nutzung.ru_maxrss) / 1024 : -1;
}

void BM_EndloseAntwort(benchmark::State& state)
{
    EndloserSender sender;
    double hoechste = 0;
    double basis = 0;
    for (auto _ : state) {
        const double mit = spitze(sender, 16 << 20);
        const double ohne = spitze(sender, 64 << 10);
        if (mit < 0 || ohne < 0) {
            state.SkipWithError("die Antwort wurde nicht als zu groß verworfen");
            return;
        }
        hoechste = std::max(hoechste, mit);
        basis = std::max(basis, ohne);
    }
    state.counters["spitze_MB"] = hoechste;
    state.counters["baseline_64KiB_MB"] = basis;
    state.counters["ueber_baseline_MB"] = hoechste - basis;
}
BENCHMARK(BM_EndloseAntwort)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

// Loading and saving a full history and computing the statistics over it.
// The statistics are read each time a hub page draws; they should take well under a millisecond.
// Baseline: copying the history list, the least any reading of all entries costs.
#include "core/DataStore.h"
#include "core/ListFile.h"
#include "core/Statistik.h"
#include "VollerVerlauf.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {


const QTimeZone berlin("Europe/Berlin");

void BM_Baseline_CopyHistory(benchmark::State& state)
{
    const QList<HistoryItem> history = vollerVerlauf();
    for (auto _ : state) {
        QList<HistoryItem> copy = history;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Baseline_CopyHistory);

void BM_HistorySave(benchmark::State& state)
{
    const QList<HistoryItem> history = vollerVerlauf();
    ListFile file(u"history.json"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.save(history, DataStore::historyFileLimit));
}
BENCHMARK(BM_HistorySave)->Unit(benchmark::kMillisecond);

void BM_HistoryLoad(benchmark::State& state)
{
    ListFile file(u"history.json"_s);
    file.save(vollerVerlauf());
    for (auto _ : state) {
        const QList<HistoryItem> history = file.load<HistoryItem>();
        if (history.size() != DataStore::historyFileLimit)
            state.SkipWithError("history not read back");
        benchmark::DoNotOptimize(history.data());
    }
}
BENCHMARK(BM_HistoryLoad)->Unit(benchmark::kMillisecond);

void BM_WordsPerMinute(benchmark::State& state)
{
    const QList<HistoryItem> history = vollerVerlauf();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::wordsPerMinute(history));
}
BENCHMARK(BM_WordsPerMinute)->Unit(benchmark::kMicrosecond);

void BM_StreakDays(benchmark::State& state)
{
    const QList<HistoryItem> history = vollerVerlauf();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::streakDays(history, now, berlin));
}
BENCHMARK(BM_StreakDays)->Unit(benchmark::kMicrosecond);

void BM_HistoryByDay(benchmark::State& state)
{
    const QList<HistoryItem> history = vollerVerlauf();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::historyByDay(history, berlin));
}
BENCHMARK(BM_HistoryByDay)->Unit(benchmark::kMicrosecond);

} // namespace

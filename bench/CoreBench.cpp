// Loading and saving a full history and computing the statistics over it.
// The statistics are read each time a hub page draws; they should take well under a millisecond.
// Baseline: copying the history list, the least any reading of all entries costs.
#include "core/DataStore.h"
#include "core/ListFile.h"
#include "core/Statistik.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// 300 entries over 40 days, a few sentences each, as a full history file holds.
QList<HistoryItem> fullHistory()
{
    QList<HistoryItem> history;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < int(DataStore::historyFileLimit); ++i) {
        HistoryItem item;
        item.date = now.addSecs(-i * 11'000);
        item.raw = u"ähm also ich wollte sagen dass wir das Treffen auf Donnerstag verschieben "_s.repeated(3);
        item.cleaned = u"Ich wollte sagen, dass wir das Treffen auf Donnerstag verschieben. "_s.repeated(3);
        item.appName = u"Thunderbird"_s;
        item.bundleId = u"org.mozilla.Thunderbird"_s;
        item.seconds = 14.5;
        item.audioFile = item.id.toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;
        history.append(item);
    }
    return history;
}

const QTimeZone berlin("Europe/Berlin");

void BM_Baseline_CopyHistory(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    for (auto _ : state) {
        QList<HistoryItem> copy = history;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_Baseline_CopyHistory);

void BM_HistorySave(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    ListFile file(u"history.json"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.save(history, DataStore::historyFileLimit));
}
BENCHMARK(BM_HistorySave)->Unit(benchmark::kMillisecond);

void BM_HistoryLoad(benchmark::State& state)
{
    ListFile file(u"history.json"_s);
    file.save(fullHistory());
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
    const QList<HistoryItem> history = fullHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::wordsPerMinute(history));
}
BENCHMARK(BM_WordsPerMinute)->Unit(benchmark::kMicrosecond);

void BM_StreakDays(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::streakDays(history, now, berlin));
}
BENCHMARK(BM_StreakDays)->Unit(benchmark::kMicrosecond);

void BM_HistoryByDay(benchmark::State& state)
{
    const QList<HistoryItem> history = fullHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::historyByDay(history, berlin));
}
BENCHMARK(BM_HistoryByDay)->Unit(benchmark::kMicrosecond);

} // namespace

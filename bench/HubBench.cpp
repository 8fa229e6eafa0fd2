// The hub header's notification list over a full history: computed every time the header draws
// (the badge, the popover's rows), so it should take well under a millisecond.
// Baseline: the three usage figures alone, which the list cannot do without.
#include "core/DataStore.h"
#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "hub/Kopfzeile.h"
#include "VollerVerlauf.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QTimeZone berlin("Europe/Berlin");

// A store holding 300 entries over 40 days, a few sentences each, as a full history file holds.
DataStore& volleAblage()
{
    static DataStore* const ablage = [] {
        auto* store = new DataStore;
        store->setHistory(vollerVerlauf());
        return store;
    }();
    return *ablage;
}

void BM_Baseline_Kennzahlen(benchmark::State& state)
{
    const QList<HistoryItem>& verlauf = volleAblage().history();
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Statistik::wordsTotal(verlauf));
        benchmark::DoNotOptimize(Statistik::streakDays(verlauf, jetzt, berlin));
        benchmark::DoNotOptimize(Statistik::wordsPerMinute(verlauf));
    }
}
BENCHMARK(BM_Baseline_Kennzahlen)->Unit(benchmark::kMicrosecond);

// The situation read from the store and the user defaults (one switch written, two absent), then the list.
void BM_Meldungen(benchmark::State& state)
{
    const DataStore& store = volleAblage();
    UserDefaults defaults(QDir::tempPath() + u"/hub-bench/velmora.conf"_s);
    defaults.setzen(DefaultsKey::mitteilungAnkuendigungen, false);
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (auto _ : state) {
        const QList<Kopfzeile::Meldung> meldungen =
            Kopfzeile::meldungen(Kopfzeile::lage(&store, defaults, jetzt, berlin));
        if (meldungen.size() != 5) // milestone, streak, tempo and both tips
            state.SkipWithError("unexpected list");
        benchmark::DoNotOptimize(meldungen.data());
    }
}
BENCHMARK(BM_Meldungen)->Unit(benchmark::kMicrosecond);

} // namespace

// Every figure of the insights page and the share cards over a full history (300 entries of about
// 60 words in six applications), as the two models work them out on a change of the history (off
// the main thread, from a copy of the history, while the page or the cards show): the week, its
// columns and sentence, the rhythm, the places, the key figures, the favourite words, the hours, the
// grid of a 900-point page, and the six cards. Goal: under 5 ms.
// Baseline: the three usage figures of the history page alone.
#include "core/DataStore.h"
#include "core/Statistik.h"
#include "hub/insights/EinblickeModell.h"
#include "hub/insights/TeilenModell.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// 300 entries over 60 days, about 60 words each, in six applications.
DataStore& einblickeAblage()
{
    static DataStore* const ablage = [] {
        const QStringList woerter{u"Projekt"_s, u"Angebot"_s, u"morgen"_s,   u"Kunden"_s, u"Termin"_s,
                                  u"Rechnung"_s, u"danke"_s,   u"Über-Nacht"_s, u"wir"_s, u"das"_s,
                                  u"Meeting"_s, u"Entwurf"_s, u"Zahlen"_s,   u"aber"_s,   u"schnell"_s};
        const QStringList apps{u"Thunderbird"_s, u"Slack"_s, u"Code"_s, u"Firefox"_s, u"Signal"_s, u"LibreOffice"_s};
        const QStringList bundles{u"thunderbird"_s, u"slack"_s, u"code"_s, u"firefox-esr"_s, u"signal-desktop"_s,
                                  u"libreoffice-writer"_s};
        QList<HistoryItem> verlauf;
        const QDateTime jetzt = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < int(DataStore::historyFileLimit); ++i) {
            HistoryItem item;
            item.date = jetzt.addSecs(-qint64(i) * 17'280);
            QStringList text;
            for (int w = 0; w < 60; ++w)
                text.append(woerter[(i * 7 + w * w) % woerter.size()]);
            item.cleaned = text.join(u' ');
            item.appName = apps[i % apps.size()];
            item.bundleId = bundles[i % bundles.size()];
            item.seconds = 20;
            verlauf.append(item);
        }
        auto* store = new DataStore;
        store->setHistory(verlauf);
        return store;
    }();
    return *ablage;
}

void BM_Baseline_Kennzahlen(benchmark::State& state)
{
    const QList<HistoryItem>& verlauf = einblickeAblage().history();
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QTimeZone zone = Statistik::zoneDesNutzers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Statistik::wordsTotal(verlauf));
        benchmark::DoNotOptimize(Statistik::streakDays(verlauf, jetzt, zone));
        benchmark::DoNotOptimize(Statistik::wordsPerMinute(verlauf));
    }
}
BENCHMARK(BM_Baseline_Kennzahlen)->Unit(benchmark::kMicrosecond);

// The history changed: both models work out all their figures, then the page's grid for its width.
void BM_EinblickeUndKarten(benchmark::State& state)
{
    DataStore& store = einblickeAblage();
    EinblickeModell seite;
    seite.setStore(&store);
    const QList<HistoryItem>& verlauf = store.history();
    const QTimeZone zone = Statistik::zoneDesNutzers();
    for (auto _ : state) {
        const QDateTime jetzt = QDateTime::currentDateTime();
        const EinblickeModell::Zahlen zahlen =
            EinblickeModell::rechnen(verlauf, jetzt, zone, store.dictionary().size());
        const TeilenModell::Zahlen karten = TeilenModell::rechnen(verlauf, jetzt, zone);
        const QVariantList raster = seite.raster(820);
        if (zahlen.wohin.size() != 5 || karten.woerter != 300 * 60 || raster.isEmpty())
            state.SkipWithError("unexpected figures");
        benchmark::DoNotOptimize(raster.constData());
    }
}
BENCHMARK(BM_EinblickeUndKarten)->Unit(benchmark::kMicrosecond);

} // namespace

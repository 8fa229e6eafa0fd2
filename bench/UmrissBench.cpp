// The cut of an overlay's window without a compositing manager, computed again on every frame that
// changes its look: the twelve dock fields of a drag on a 1920 x 1080 screen (the largest cut) and
// the recording pill. Each should take a small share of a 16 ms frame.
// Baseline: the same rounded rectangles through Qt's own path-to-polygon-to-region conversion.
#include "shell/Andockplatz.h"
#include "shell/Umriss.h"

#include <benchmark/benchmark.h>

#include <QPainterPath>
#include <QRegion>

namespace {

QList<Umriss::Rundung> felder()
{
    QList<Umriss::Rundung> rundungen;
    for (const Dockfeld& feld : dockfelder(QRectF(0, 0, 1920, 1080), QSizeF(139, 26), Pillform::liegend, 28))
        rundungen.append({feld.rahmen, std::min(feld.rahmen.width(), feld.rahmen.height()) / 2});
    return rundungen;
}

const QList<Umriss::Rundung> pill{{QRectF(0, 0, 113, 32), 16}};

void Schnitt(benchmark::State& state, const QList<Umriss::Rundung>& rundungen)
{
    for (auto _ : state) {
        QRegion region;
        for (const Umriss::Rundung& r : rundungen)
            region += Umriss::flaeche(r);
        benchmark::DoNotOptimize(region);
    }
}

void Baseline_QtPfad(benchmark::State& state, const QList<Umriss::Rundung>& rundungen)
{
    for (auto _ : state) {
        QRegion region;
        for (const Umriss::Rundung& r : rundungen) {
            QPainterPath pfad;
            pfad.addRoundedRect(r.rahmen, r.radius, r.radius);
            region += QRegion(pfad.toFillPolygon().toPolygon());
        }
        benchmark::DoNotOptimize(region);
    }
}

BENCHMARK_CAPTURE(Schnitt, Dockfelder, felder());
BENCHMARK_CAPTURE(Baseline_QtPfad, Dockfelder, felder());
BENCHMARK_CAPTURE(Schnitt, Pill, pill);
BENCHMARK_CAPTURE(Baseline_QtPfad, Pill, pill);

} // namespace

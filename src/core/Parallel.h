#pragma once

#include "core/Abbruch.h"
#include "core/Wecker.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace parallel_detail {

template <typename T>
struct Stand {
    QList<std::optional<T>> ergebnisse;
    QList<int> erledigt; ///< indices finished without error, not yet handled by the collector
    int laufend = 0;
    std::exception_ptr fehler;
    Wecker wecker; ///< wakes the collector when a task has ended
};

template <typename T>
QCoro::Task<void> einzeln(std::shared_ptr<Stand<T>> stand, int index, QCoro::Task<T> aufgabe)
{
    try {
        stand->ergebnisse[index] = co_await aufgabe;
        stand->erledigt.append(index);
    } catch (...) {
        if (!stand->fehler)
            stand->fehler = std::current_exception();
    }
    --stand->laufend;
    stand->wecker.wecken();
}

} // namespace parallel_detail

/// Runs `aufgabe(i, abbruch)` for every i from 0 to n - 1, at most `grenze` at a time, starting
/// them in index order; each time one finishes, `fertig(done, n)` is told and the next one starts.
/// Returns the results in index order. The first failure cancels the others through their
/// `Abbruch`, waits until they have ended, and is thrown; so is the caller's cancellation, which
/// reaches every running task. Runs on the calling thread's event loop.
template <typename T>
QCoro::Task<QList<T>> parallelBegrenzt(int n, int grenze, std::function<QCoro::Task<T>(int, Abbruch)> aufgabe,
                                       std::function<void(int, int)> fertig, Abbruch abbruch)
{
    auto stand = std::make_shared<parallel_detail::Stand<T>>();
    stand->ergebnisse.resize(n);
    const Abbruch gruppe = abbruch.kind();
    int naechste = 0;
    int gemeldet = 0;
    const auto starte = [&] {
        const int index = naechste++;
        ++stand->laufend;
        // Runs on its own; it reports to `stand`, which it keeps alive.
        parallel_detail::einzeln<T>(stand, index, aufgabe(index, gruppe));
    };

    while (naechste < std::min(n, grenze))
        starte();
    for (;;) {
        while (!stand->erledigt.isEmpty() && !stand->fehler) {
            stand->erledigt.removeFirst();
            if (fertig)
                fertig(++gemeldet, n);
            if (naechste < n)
                starte();
        }
        if (stand->fehler)
            gruppe.ausloesen();
        if (stand->laufend == 0)
            break;
        co_await stand->wecker;
    }
    if (stand->fehler)
        std::rethrow_exception(stand->fehler);

    QList<T> ergebnisse;
    ergebnisse.reserve(n);
    for (auto& ergebnis : stand->ergebnisse)
        ergebnisse.append(std::move(ergebnis).value_or(T()));
    co_return ergebnisse;
}

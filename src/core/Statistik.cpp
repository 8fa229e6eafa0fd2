#include "core/Statistik.h"

#include <QSet>

#include <algorithm>

namespace Statistik {

QTimeZone zoneDesNutzers()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

qint64 woerter(QStringView text)
{
    qint64 count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++count;
        inWord = !space;
    }
    return count;
}

qint64 wordsTotal(const QList<HistoryItem>& history)
{
    qint64 total = 0;
    for (const HistoryItem& item : history)
        total += woerter(item.cleaned);
    return total;
}

double secondsTotal(const QList<HistoryItem>& history)
{
    double total = 0;
    for (const HistoryItem& item : history)
        total += item.seconds;
    return total;
}

qint64 wordsPerMinute(const QList<HistoryItem>& history)
{
    const double seconds = secondsTotal(history);
    if (seconds <= 5.0)
        return 0;
    return static_cast<qint64>(static_cast<double>(wordsTotal(history)) / (seconds / 60.0));
}

qint64 gesparteMinuten(qint64 woerter, double sekunden)
{
    const double zaehler = 60.0 * static_cast<double>(woerter) - 40.0 * sekunden;
    if (!(zaehler > 0.0))
        return 0;
    return static_cast<qint64>(zaehler / 2400.0);
}

qint64 streakDays(const QList<HistoryItem>& history, const QDateTime& now, const QTimeZone& zone)
{
    // Calendar dates rather than day starts minus 24 hours: a day with a clock change is 23 or 25 hours long.
    QSet<QDate> days;
    days.reserve(history.size());
    for (const HistoryItem& item : history)
        days.insert(item.date.toTimeZone(zone).date());

    QDate day = now.toTimeZone(zone).date();
    if (!days.contains(day))
        day = day.addDays(-1);
    qint64 count = 0;
    while (day.isValid() && days.contains(day)) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

QList<HistoryDay> historyByDay(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    QList<HistoryItem> sorted = history;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HistoryItem& a, const HistoryItem& b) { return a.date > b.date; });

    // Sorted newest first, the entries of one day stand together and the days come newest first.
    QList<HistoryDay> result;
    QDate current;
    for (HistoryItem& item : sorted) {
        const QDate date = item.date.toTimeZone(zone).date();
        if (result.isEmpty() || date != current) {
            current = date;
            result.append({date.startOfDay(zone), {}});
        }
        result.last().items.append(std::move(item));
    }
    return result;
}

} // namespace Statistik

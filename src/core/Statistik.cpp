#include "core/Statistik.h"

#include <QSet>

#include <cmath>

#include <algorithm>

namespace Statistik {

namespace {

// The days back from `heute` that `tage` (a set or a map of days) holds.
template <typename Tage>
qint64 serieIn(const Tage& tage, QDate heute)
{
    // Calendar dates rather than day starts minus 24 hours: a day with a clock change is 23 or 25 hours long.
    QDate tag = heute;
    if (!tage.contains(tag))
        tag = tag.addDays(-1);
    qint64 anzahl = 0;
    while (tag.isValid() && tage.contains(tag)) {
        ++anzahl;
        tag = tag.addDays(-1);
    }
    return anzahl;
}

} // namespace

QTimeZone zoneDesNutzers()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

qint64 woerter(QStringView text)
{
    // A word begins at every character that is no space and follows a space or the start. Counted
    // without a branch or a carried state, so the loop runs on whole vectors of characters: every
    // history figure counts all texts.
    const char16_t* const zeichen = text.utf16();
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    qint64 count = zeichen[0] != u' ';
    for (qsizetype i = 1; i < n; ++i)
        count += qint64(zeichen[i] != u' ') & qint64(zeichen[i - 1] == u' ');
    return count;
}

std::chrono::milliseconds dauer(double sekunden)
{
    // A file edited by hand may hold anything: a length beyond 30 years counts as 30 years, so
    // sums of any history stay far inside 64 bits.
    constexpr double hoechstens = 1e9;
    if (!(sekunden > 0))
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::llround(std::min(sekunden, hoechstens) * 1000.0));
}

void Bilanz::hinzu(const HistoryItem& item, QDate tag)
{
    woerter += Statistik::woerter(item.cleaned);
    dauer += Statistik::dauer(item.seconds);
    ++eintraegeJeTag[tag];
}

void Bilanz::textGeaendert(QStringView vorher, QStringView nachher)
{
    woerter += Statistik::woerter(nachher) - Statistik::woerter(vorher);
}

QDate tagIn(const QDateTime& datum, const QTimeZone& zone)
{
    return datum.toTimeZone(zone).date();
}

Bilanz bilanz(const QList<HistoryItem>& history, const QTimeZone& zone)
{
    Bilanz b;
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        b.hinzu(*it, tagIn(it->date, zone));
    return b;
}

qint64 woerterProMinute(qint64 woerter, std::chrono::milliseconds dauer)
{
    if (dauer.count() <= 5000)
        return 0;
    return woerter * 60'000 / dauer.count();
}

qint64 serie(const QHash<QDate, qint64>& tage, QDate heute)
{
    return serieIn(tage, heute);
}

qint64 wordsTotal(const QList<HistoryItem>& history)
{
    qint64 total = 0;
    for (const HistoryItem& item : history)
        total += woerter(item.cleaned);
    return total;
}

std::chrono::milliseconds aufnahmedauer(const QList<HistoryItem>& history)
{
    std::chrono::milliseconds total{0};
    for (const HistoryItem& item : history)
        total += dauer(item.seconds);
    return total;
}

double secondsTotal(const QList<HistoryItem>& history)
{
    return double(aufnahmedauer(history).count()) / 1000.0;
}

qint64 wordsPerMinute(const QList<HistoryItem>& history)
{
    return woerterProMinute(wordsTotal(history), aufnahmedauer(history));
}

qint64 gesparteMinuten(qint64 woerter, std::chrono::milliseconds dauer)
{
    // (60 · words − 40 · seconds) / 2400 with the seconds in milliseconds: (1500 · words − ms) / 60000.
    const qint64 zaehler = 1500 * woerter - dauer.count();
    return zaehler > 0 ? zaehler / 60'000 : 0;
}

qint64 streakDays(const QList<HistoryItem>& history, const QDateTime& now, const QTimeZone& zone)
{
    QSet<QDate> days;
    days.reserve(history.size());
    for (const HistoryItem& item : history)
        days.insert(tagIn(item.date, zone));
    return serieIn(days, tagIn(now, zone));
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
        const QDate date = tagIn(item.date, zone);
        if (result.isEmpty() || date != current) {
            current = date;
            result.append({date.startOfDay(zone), {}});
        }
        result.last().items.append(std::move(item));
    }
    return result;
}

} // namespace Statistik

#pragma once

#include "core/Records.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringView>
#include <QTimeZone>

#include <chrono>

/// The entries of one calendar day.
struct HistoryDay {
    QDateTime day; ///< start of the day
    QList<HistoryItem> items;

    friend bool operator==(const HistoryDay&, const HistoryDay&) = default;
};

/// Usage figures derived from the history. Pure: "now" and the time zone are given, so the
/// figures are the same on every machine and can be checked across clock changes.
namespace Statistik {

/// The user's time zone: the system's, or UTC when the system names none that is known (TZ set to a
/// zone without data).
QTimeZone zoneDesNutzers();

/// Words of a text: the non-empty pieces between single spaces (tabs and line breaks do not separate).
qint64 woerter(QStringView text);

/// The length of one recording as every figure adds it up: whole milliseconds, so a sum is exact
/// in any order and running sums give what a walk over the whole history gives.
std::chrono::milliseconds dauer(double sekunden);

/// Running figures of a history, kept entry by entry: a new entry or an edited text changes them
/// without a walk over the other entries. Days are calendar dates in the zone of the caller.
struct Bilanz {
    qint64 woerter = 0;
    std::chrono::milliseconds dauer{0};
    QHash<QDate, qint64> eintraegeJeTag;

    /// Counts one more entry, made on the calendar day `tag`.
    void hinzu(const HistoryItem& item, QDate tag);
    /// An entry's `cleaned` text went from `vorher` to `nachher`.
    void textGeaendert(QStringView vorher, QStringView nachher);

    friend bool operator==(const Bilanz&, const Bilanz&) = default;
};
/// The calendar day of `datum` in `zone`.
QDate tagIn(const QDateTime& datum, const QTimeZone& zone);
/// The figures of a whole history, its days in `zone`, added up from its oldest place to its newest.
Bilanz bilanz(const QList<HistoryItem>& history, const QTimeZone& zone);
/// Words per minute, truncated; 0 for 5 recorded seconds or less.
qint64 woerterProMinute(qint64 woerter, std::chrono::milliseconds dauer);
/// Consecutive calendar days with entries among `tage`, counted back from `heute`, or from
/// yesterday when today has none yet; 0 when neither has one.
qint64 serie(const QHash<QDate, qint64>& tage, QDate heute);

/// Words of every entry's `cleaned` text.
qint64 wordsTotal(const QList<HistoryItem>& history);
/// Recorded length of every entry, added up exactly (`dauer`).
std::chrono::milliseconds aufnahmedauer(const QList<HistoryItem>& history);
/// Recorded seconds of every entry: `aufnahmedauer` in seconds.
double secondsTotal(const QList<HistoryItem>& history);
/// Words per minute, truncated; 0 for 5 recorded seconds or less.
qint64 wordsPerMinute(const QList<HistoryItem>& history);
/// Whole minutes saved against typing the words at 40 a minute, less the minutes spoken:
/// (60 · words − 40 · seconds) / 2400, truncated; 0 when typing would not have taken longer.
/// In whole numbers, so 41 words in 1.5 s give 1 (computed as two fractions they fall just short).
qint64 gesparteMinuten(qint64 woerter, std::chrono::milliseconds dauer);
/// Consecutive calendar days with entries, counted back from today, or from yesterday when
/// today has none yet; 0 when neither has one.
qint64 streakDays(const QList<HistoryItem>& history, const QDateTime& now, const QTimeZone& zone);
/// The entries grouped by calendar day, days newest first, each day's entries newest first
/// (entries with equal dates keep their history order).
QList<HistoryDay> historyByDay(const QList<HistoryItem>& history, const QTimeZone& zone);

} // namespace Statistik

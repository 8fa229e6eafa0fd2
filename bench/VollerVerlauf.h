#pragma once

// A full history for the benchmarks that read one.
#include "core/DataStore.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

// 300 entries over 40 days, a few sentences each, as a full history file holds; or `anzahl` entries
// `abstand` seconds apart, newest first, as a long run holds in memory.
inline QList<HistoryItem> vollerVerlauf(qsizetype anzahl = DataStore::historyFileLimit, qint64 abstand = 11'000)
{
    using namespace Qt::StringLiterals;
    QList<HistoryItem> history;
    history.reserve(anzahl);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < anzahl; ++i) {
        HistoryItem item;
        item.date = now.addSecs(-i * abstand);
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

#pragma once

// A heavy user's meeting notes: two-hour transcripts of 120,000 characters, one meeting a day.
#include "core/Notiz.h"

#include <QList>
#include <QString>
#include <QStringList>

/// About two hours of a meeting, different for every `nummer`: sentences of a few speakers, one
/// paragraph, as the note-taker writes a run's pieces.
inline QString zweiStundenMitschrift(int nummer, qsizetype laenge = 120'000)
{
    const QStringList saetze{
        QStringLiteral("Anna: Wir fangen mit dem Bericht aus dem Vertrieb an, die Zahlen liegen über Plan."),
        QStringLiteral("Ben: Gut, dann besprechen wir als Nächstes die Planung für das neue Büro im Frühjahr."),
        QStringLiteral("Clara: Die Verträge sind fast fertig, es fehlt nur noch die Unterschrift der Vermieter."),
        QStringLiteral("David: Für Punkt %1 brauchen wir bis Freitag eine Entscheidung vom Team."),
    };
    QString text;
    text.reserve(laenge + 128);
    for (int i = 0; text.size() < laenge; ++i) {
        const QString& satz = saetze.at(i % saetze.size());
        text += (satz.contains(QLatin1String("%1")) ? satz.arg(nummer + i) : satz) + QLatin1Char(' ');
    }
    text.truncate(laenge);
    return text;
}

/// `anzahl` meeting notes of one a day, newest first, each with its own transcript.
inline QList<Notiz> zweiStundenMeetings(int anzahl)
{
    QList<Notiz> notizen;
    const QDateTime anfang = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < anzahl; ++i) {
        Notiz n;
        n.titel = QStringLiteral("Wochenrunde %1").arg(i);
        n.mitschrift = zweiStundenMitschrift(i);
        n.gedanken = QStringLiteral("Budget klären, Raum buchen.");
        n.zusammenfassung = QStringLiteral("**Budget** steht, der Umzug folgt im Frühjahr.");
        n.datum = anfang.addDays(-i);
        notizen.append(n);
    }
    return notizen;
}

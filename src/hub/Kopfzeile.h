#pragma once

#include "core/Statistik.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

class DataStore;
class UserDefaults;

/// What the hub's header buttons show: the notification list, its badge and the account menu's texts.
/// Pure functions of the data store's figures, the user defaults and the sign-in state.
namespace Kopfzeile {

/// One notification: a symbol's name and the German sentence shown.
struct Meldung {
    QString symbol;
    QString text;

    bool operator==(const Meldung&) const = default;
};

/// Everything the notification list is made of.
struct Lage {
    qint64 woerter = 0; ///< words dictated in all
    qint64 serie = 0;   ///< days in a row with dictations
    qint64 woerterProMinute = 0;
    bool woerterbuchLeer = true;
    bool bausteineLeer = true;
    // The three kinds of notification the user may switch off.
    bool meilensteine = true;
    bool vorschlaege = true;
    bool ankuendigungen = true;
};

/// The situation now: the store's figures (the streak counted at `jetzt` in `zone`; without a store
/// those of a new user) and the switches "mitteilung.meilensteine", "mitteilung.vorschlaege" and
/// "mitteilung.ankuendigungen", each on unless stored as off.
Lage lage(const DataStore* store, const UserDefaults& defaults, const QDateTime& jetzt, const QTimeZone& zone);
/// The same from running figures of the store's history, the streak counted back from `heute`.
Lage lage(const DataStore* store, const Statistik::Bilanz& verlauf, QDate heute, const UserDefaults& defaults);

/// The notification list, in order: the largest milestone reached, the streak from 3 days, the tempo
/// above 80 words per minute, the dictionary and snippet tips, the announcement; the single
/// "bell.slash" entry when none of them applies.
QList<Meldung> meldungen(const Lage& lage);

/// The number the bell's badge shows: entries not yet seen; the badge shows only above 0.
qsizetype ungesehen(qsizetype eintraege, qsizetype gesehen);

/// The letters of the avatar: the first characters of the trimmed first and last name, upper case;
/// without a name the first character of the e-mail address; else "V".
QString initialen(const QString& vorname, const QString& nachname, const QString& email);
/// The account menu's title: the names as stored, with one space between, or "Velmora" without either.
QString titel(const QString& vorname, const QString& nachname);
/// The account menu's subtitle: the e-mail address while signed in, else "Nicht angemeldet".
QString untertitel(bool angemeldet, const QString& email);

} // namespace Kopfzeile

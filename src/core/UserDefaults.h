#pragma once

#include "core/Nachholen.h"
#include "core/Schreibergebnis.h"

#include <QAnyStringView>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

/// Keys of the feature switches, dotted and lower case, grouped by the feature that reads them.
namespace DefaultsKey {
inline constexpr QLatin1StringView stilPrivat("stil.privat");
inline constexpr QLatin1StringView stilArbeit("stil.arbeit");
inline constexpr QLatin1StringView stilEmail("stil.email");
inline constexpr QLatin1StringView stilSonst("stil.sonst");
inline constexpr QLatin1StringView aufraeumenZahlen("aufraeumen.zahlen");
inline constexpr QLatin1StringView aufraeumenListen("aufraeumen.listen");
inline constexpr QLatin1StringView aufraeumenAbsaetze("aufraeumen.absaetze");
inline constexpr QLatin1StringView codingVariablen("coding.variablen");
inline constexpr QLatin1StringView codingDateien("coding.dateien");
inline constexpr QLatin1StringView experimentEnter("experiment.enter");
inline constexpr QLatin1StringView mitschreiberKurzbefehl("mitschreiber.kurzbefehl");
inline constexpr QLatin1StringView zettelKurzbefehl("zettel.kurzbefehl");
// The meeting note-taker: the transcript written while recording, the re-recognition after the
// stop, the longest recording in hours.
inline constexpr QLatin1StringView mitschreiberLive("mitschreiber.live");
inline constexpr QLatin1StringView mitschreiberNachbessern("mitschreiber.nachbessern");
inline constexpr QLatin1StringView mitschreiberMaxStunden("mitschreiber.maxstunden");
// The meeting watchers: offers when a call seems to go on, a recording stopped when the meeting
// application quits, the calendar's reminders with their lead time in seconds, and whether the
// user ever asked for the calendar.
inline constexpr QLatin1StringView mitschreiberAutoerkennen("mitschreiber.autoerkennen");
inline constexpr QLatin1StringView mitschreiberAutostopp("mitschreiber.autostopp");
inline constexpr QLatin1StringView kalenderErinnern("kalender.erinnern");
inline constexpr QLatin1StringView kalenderVorlauf("kalender.vorlauf");
inline constexpr QLatin1StringView kalenderZugriff("kalender.zugriff");
// The meeting-note window: opened by the open-meeting-note action, kept from screen capture (no
// effect on X11); the chat workspace the notes are handed to.
inline constexpr QLatin1StringView mitschreiberFenster("mitschreiber.fenster");
inline constexpr QLatin1StringView mitschreiberCapture("mitschreiber.capture");
inline constexpr QLatin1StringView slackWorkspace("slack.workspace");
inline constexpr QLatin1StringView umformerAn("umformer.an");
// The scratch notes' opening: "fortsetzen" (the newest) or "neu".
inline constexpr QLatin1StringView zettelVerhalten("zettel.verhalten");
inline constexpr QLatin1StringView kontoEmail("kontoEmail");
inline constexpr QLatin1StringView extraMacher("extra.macher");
/// The history sheet learns single-word corrections into the dictionary when it closes.
inline constexpr QLatin1StringView extraAutowoerterbuch("extra.autowoerterbuch");
inline constexpr QLatin1StringView zettelInLeiste("zettel.inLeiste");
// The hub's header: notifications seen, the user's name, the three kinds of notification.
inline constexpr QLatin1StringView glockeGesehen("glocke.gesehen");
inline constexpr QLatin1StringView kontoVorname("konto.vorname");
inline constexpr QLatin1StringView kontoNachname("konto.nachname");
inline constexpr QLatin1StringView mitteilungMeilensteine("mitteilung.meilensteine");
inline constexpr QLatin1StringView mitteilungVorschlaege("mitteilung.vorschlaege");
inline constexpr QLatin1StringView mitteilungAnkuendigungen("mitteilung.ankuendigungen");
/// A family of keys: "hero.zu." followed by an intro card's feature, true once the card was closed.
inline constexpr QLatin1StringView heroZu("hero.zu.");
// The setup's three profile questions: the chosen answers, sorted; an empty list when skipped.
inline constexpr QLatin1StringView frageWofuer("frage.wofuer");
inline constexpr QLatin1StringView frageBeruf("frage.beruf");
inline constexpr QLatin1StringView frageOrte("frage.orte");
} // namespace DefaultsKey

/// The user's loose feature switches ("stil.privat", "experiment.enter", ...), kept in one settings
/// file apart from "config.json". Each key has its own default and its own type; a key never
/// written, or holding a value of another type, reads as that default (a switch reads as
/// `alsSchalter` says). Every change is signalled,
/// so every window showing a switch follows it. Reading and writing are safe from any thread.
/// The file is INI text (`IniText`): a file that is no such text, or a link in its place, reads as
/// the defaults and is kept aside under a new name before the first write replaces it. A value its
/// key's type cannot take reads as the default while the rest is read; the next write drops it from
/// the file after a copy of the whole file was kept beside it. Either is reported (`Beiseite`). A
/// change whose save failed is kept and read in the file's place until a later save writes it: the
/// next change, a new try a little later (`Nachholen`) or quitting (`abschliessen`).
class UserDefaults : public QObject
{
    Q_OBJECT

public:
    /// The program's one instance, on the file at `standardPath()`.
    static UserDefaults* geteilt();
    /// "~/.config/velmora/velmora.conf", following XDG_CONFIG_HOME.
    static QString standardPath();

    /// An instance on its own file (created owner-only when missing). Deletes the temporary files
    /// of saves a crash cut short beside it: the program makes its one instance at start.
    explicit UserDefaults(QString filePath, QObject* parent = nullptr, std::shared_ptr<Zeitgeber> zeit = {});
    ~UserDefaults() override;

    /// The default of a key: what it reads as while it was never written. Invalid for an unknown key.
    /// Every key of a family ("hero.zu.<feature>") has the family's default.
    static QVariant standardWert(QAnyStringView key);
    /// A stored value read as a switch: true, "true", "yes" or an integer other than 0 is on; false,
    /// "false", "no" or "0" is off; anything else is no answer, and the switch reads as its default.
    static std::optional<bool> alsSchalter(const QVariant& stored);

    /// Whether a value was ever written for the key (absent and set apart).
    bool istGesetzt(QAnyStringView key) const;
    /// The stored value in the key's type, or the key's default.
    QVariant wert(QAnyStringView key) const;
    bool schalter(QAnyStringView key) const { return wert(key).toBool(); }
    int zahl(QAnyStringView key) const { return wert(key).toInt(); }
    QString text(QAnyStringView key) const { return wert(key).toString(); }
    QStringList liste(QAnyStringView key) const { return wert(key).toStringList(); }

    /// A list of texts as it is stored: JSON array text. The INI file would turn a list of one
    /// into plain text and an empty list into nothing, so a list never goes there as a list.
    static QString listeAlsText(const QStringList& liste);
    /// Stored text read as a list: a JSON array of texts, else no answer.
    static std::optional<QStringList> alsListe(const QVariant& stored);

    /// Writes the value at once and signals the change; a list of texts is written as `listeAlsText`. False (and `speichernFehlgeschlagen`) when
    /// the file could not be written; the file then stays as it was.
    bool setzen(QAnyStringView key, const QVariant& value);
    /// Forgets the value, so the key reads as its default again. False as `setzen`.
    bool entfernen(QAnyStringView key);

    /// Writes the changes whose save failed, once more: quitting. Success when none waits (any more).
    Schreibergebnis abschliessen();
    /// Whether changes wait to be written after a failed save.
    bool wartet() const;

Q_SIGNALS:
    /// A key was written or removed.
    void geaendert(const QString& key);
    /// A change could not be saved; `satz` says why, in German. From the thread that saved.
    void speichernFehlgeschlagen(const QString& satz);

private:
    // Saves the change (`wert` none: the key removed) with every change still waiting, through a
    // QSettings of its own; reports a failure and keeps them all waiting.
    Schreibergebnis schreiben(const QString& key, std::optional<QVariant> wert);
    Schreibergebnis nachtragen();
    // What waits for `key`: none when nothing does; an invalid value when its removal waits.
    std::optional<QVariant> wartend(const QString& key) const;

    QString m_filePath;
    mutable QMutex m_wartendSchloss;
    QMap<QString, std::optional<QVariant>> m_wartend;
    // On the instance's thread.
    std::unique_ptr<Nachholen> m_nachholen;
};

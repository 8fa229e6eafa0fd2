#pragma once

#include "core/Config.h"
#include "core/Notiz.h"
#include "core/Records.h"
#include "core/Zeitgeber.h"
#include "platform/Aufnahmegeraet.h"

#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class AudioRecorder;
class LokaleErkennung;
class NotizStore;
class UserDefaults;

/// The meeting note-taker: records one meeting at a time into one meeting note. While it records
/// it keeps a live transcript, recognised on this computer when a model serves the meeting's
/// language, else cut into pieces of 5 to 15 s that the web service recognises as they come. The
/// transcript passes the instant clean-up with the dictionary and is written into the note, as it
/// grows or at the stop. After the stop the web service may recognise the whole recording once
/// more and replace the transcript with its better text. Main thread; the recorder's callbacks hop
/// over to it.
///
/// Every start begins a run of its own. Work of a run that finishes after a newer run began (a
/// piece still in recognition, the on-device finish, the re-recognition) writes into its own
/// run's note and never touches the newer run.
class Mitschreiber : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY laeuftChanged)
    /// The id of the note the current or last run writes into, without braces; empty when none.
    Q_PROPERTY(QString notizID READ notizIDText NOTIFY notizIDChanged)
    Q_PROPERTY(float pegel READ pegel NOTIFY pegelChanged)
    Q_PROPERTY(QString fehler READ fehler NOTIFY fehlerChanged)
    Q_PROPERTY(bool fasstZusammen READ fasstZusammen NOTIFY fasstZusammenChanged)
    Q_PROPERTY(int sekunden READ sekunden NOTIFY sekundenChanged)
    Q_PROPERTY(QString weg READ weg NOTIFY wegChanged)
    Q_PROPERTY(bool bessertNach READ bessertNach NOTIFY bessertNachChanged)
    Q_PROPERTY(int offeneStuecke READ offeneStuecke NOTIFY offeneStueckeChanged)

public:
    /// What the note-taker works with. Empty members take the program's own.
    struct Teile {
        /// The microphone engines of the recorder.
        Aufnahmegeraet::Fabrik mikrofon;
        /// A new on-device recogniser for a run.
        std::function<std::shared_ptr<LokaleErkennung>()> erkenner;
        NotizStore* notizen = nullptr;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Zeitgeber> zeit;
        /// The system's locale, for the language "auto".
        QLocale gebiet = QLocale::system();
    };

    /// The program's one note-taker, made with the program's parts on first use. Main thread.
    static Mitschreiber* geteilt();
    /// A meeting title that is none, at once.
    static QCoro::Task<std::optional<QString>> keinTitel();

    explicit Mitschreiber(Teile teile, QObject* parent = nullptr);
    /// A running run ends as at quitting (`beenden`).
    ~Mitschreiber() override;

    /// The current settings and dictionary; the shell installs its getters at launch.
    std::function<AppConfig()> config = [] { return AppConfig(); };
    std::function<QList<DictEntry>()> woerterbuch = [] { return QList<DictEntry>(); };
    /// The title of the meeting going on now (calendar or meeting window), asked at every start;
    /// none while nothing installs one. The answer may take a moment right after the program's
    /// start (the calendar is read then): the run records meanwhile and writes its note once the
    /// answer is in, so the note is named after the meeting.
    std::function<QCoro::Task<std::optional<QString>>()> meetingTitel = keinTitel;

    bool laeuft() const { return m_laeuft; }
    std::optional<QUuid> notizID() const { return m_notizID; }
    QString notizIDText() const;
    float pegel() const { return m_pegel; }
    QString fehler() const { return m_fehler; }
    /// The note `fehler` is about (the run's, or the summarised one); null while there is none.
    QUuid fehlerNotiz() const { return m_fehlerNotiz; }
    bool fasstZusammen() const { return m_fasstZusammen; }
    int sekunden() const { return m_sekunden; }
    QString weg() const { return m_weg; }
    bool bessertNach() const { return m_bessertNach > 0; }
    int offeneStuecke() const;

    /// Starts a run that writes into this note; ignored while one runs. Problems land in `fehler`.
    void start(const Notiz& notiz);
    /// The same for the stored note with this id; ignored when the store has none.
    Q_INVOKABLE void start(const QString& notizId);
    /// Ends the running run: the text is finished and written, the whole recording re-recognised.
    Q_INVOKABLE void stopp();
    /// Ends the running run and puts its note's transcript back to what it held before the run.
    Q_INVOKABLE void verwerfen();
    /// The run's transcript so far, before the clean-up.
    Q_INVOKABLE QString zusammengesetzt() const;
    /// Whether something of a run is still on its way into this note: the recording, pieces in
    /// recognition, the on-device final pass, the meeting's title, the re-recognition or the
    /// clean-up. A window leaving the note meanwhile must not remove it as empty.
    bool schreibtNoch(const QUuid& notiz) const;
    /// Writes a summary of the note's transcript into the stored note with its id.
    QCoro::Task<void> zusammenfassen(Notiz notiz);
    /// The same for a note given by its id and its transcript as a window shows it.
    Q_INVOKABLE void zusammenfassen(const QString& notizId, const QString& mitschrift);

    /// The program quits: a running run's transcript so far is written into its note, without a
    /// re-recognition, and every recording is deleted. Pieces still in recognition are let go. A
    /// run that waits for the meeting's title or for its on-device final pass writes what it holds
    /// now, named after its date when no title has come.
    void beenden();

    /// Whether the transcript is written into the note while recording ("mitschreiber.live", on
    /// when absent), read afresh.
    static bool liveAnzeigen(UserDefaults* defaults);
    bool liveAnzeigen() const;

    /// The language of a run: the settings' language, "auto" replaced by the system's when the
    /// program offers it, else "de".
    QString sprache() const;
    static QString spracheAusUmgebung(const QLocale& gebiet);

    /// The most hours a run may last ("mitschreiber.maxstunden": 2 when absent, at least 1).
    int maxStunden() const;

Q_SIGNALS:
    void laeuftChanged();
    void notizIDChanged();
    void pegelChanged();
    void fehlerChanged();
    void fasstZusammenChanged();
    void sekundenChanged();
    void wegChanged();
    void bessertNachChanged();
    void offeneStueckeChanged();

private:
    struct Lauf;

    void aufCloudUmschalten(const std::shared_ptr<Lauf>& lauf);
    void stueckAngekommen(std::shared_ptr<Lauf> lauf, int index, QString datei);
    QCoro::Task<void> stueckErkennen(std::shared_ptr<Lauf> lauf, int index, QString datei);
    QCoro::Task<void> lokalStarten(std::shared_ptr<Lauf> lauf, std::shared_ptr<LokaleErkennung> lokal);
    QCoro::Task<void> lokalBeenden(std::shared_ptr<Lauf> lauf, std::shared_ptr<LokaleErkennung> lokal);
    /// Whether the run still writes its note: not once it was discarded, nor while a newer run
    /// records the same note.
    bool darfSchreiben(const Lauf& lauf) const;
    /// Asks the meeting's title and writes what waited for it.
    QCoro::Task<void> titelSuchen(std::shared_ptr<Lauf> lauf);
    /// Writes the run's transcript into its note now; nothing when the note is gone or the run may
    /// not write (`darfSchreiben`). Until the meeting's title is known, the write waits for it.
    void schreibeInNotiz(Lauf& lauf);
    /// The same while the meeting is recorded: the clean-up runs on a worker thread.
    void schreibeLive(Lauf& lauf);
    /// Stops the recorder and the clock; the run's whole recording, if any.
    std::optional<QString> anhalten();
    void nachbessern(std::shared_ptr<Lauf> lauf);
    QCoro::Task<void> nachbessernLauf(std::shared_ptr<Lauf> lauf, QString datei, QString sprache);
    void uhrStellen(quint64 nummer);
    void tick(quint64 nummer);
    /// Deletes a recording or piece of a run; what is still not deleted goes when the program quits.
    void dateiLoeschen(const QString& pfad);
    bool istAktuell(const Lauf& lauf) const;

    void setLaeuft(bool wert);
    void setNotizID(std::optional<QUuid> id);
    void setPegel(float wert);
    void setFehler(const QString& satz, const QUuid& notiz);
    void setSekunden(int wert);
    void setWeg(const QString& wert);
    void setFasstZusammen(bool wert);
    void bessertNachAendern(int um);

    Teile m_teile;
    std::unique_ptr<AudioRecorder> m_recorder;
    std::shared_ptr<Lauf> m_lauf;
    quint64 m_laeufe = 0;
    // Every run whose work may still be on its way (those that finished go with their last holder).
    std::vector<std::weak_ptr<Lauf>> m_alleLaeufe;
    Termin m_uhr;
    Zeitgeber::Dauer m_uhrStart{0};
    std::set<QString> m_dateien;

    bool m_laeuft = false;
    std::optional<QUuid> m_notizID;
    float m_pegel = 0;
    QString m_fehler;
    QUuid m_fehlerNotiz;
    bool m_fasstZusammen = false;
    int m_sekunden = 0;
    QString m_weg = QStringLiteral("…");
    int m_bessertNach = 0;
};

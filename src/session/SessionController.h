#pragma once

#include "core/Config.h"
#include "core/Einmalsignal.h"
#include "core/Fehler.h"
#include "core/Records.h"
#include "core/Zeitgeber.h"
#include "platform/Aufnahmegeraet.h"
#include "platform/Vordergrund.h"
#include "recognition/Cleaner.h"
#include "session/Pegelstand.h"

#include <QCoroTask>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class Ausgabe;
class AudioDucker;
class AudioRecorder;
class DataStore;
class Einfueger;
class Klaenge;
class LokaleErkennung;
class Oberflaeche;
class QThread;
class StreamingTranskription;
enum class Klang;

/// The two kinds of take: a dictation is inserted, an agent command is answered.
enum class SessionMode {
    dictate,
    agent,
};
/// "dictate" or "agent".
QString rawValue(SessionMode modus);
/// The mode of a raw value; none for any other string.
std::optional<SessionMode> sessionModeFrom(const QString& raw);

/// The state of the dictation session. Two states are equal when their kind and payload are.
class SessionState
{
    Q_GADGET
    Q_PROPERTY(QString art READ artName CONSTANT)
    Q_PROPERTY(QString modus READ modusName CONSTANT)
    Q_PROPERTY(QString meldung READ meldung CONSTANT)

public:
    enum class Art {
        idle,        ///< nothing runs
        recording,   ///< the microphone records a take (payload: mode)
        processing,  ///< the take is recognised, polished and inserted (payload: mode)
        error,       ///< a failure is shown; returns to idle by itself (payload: the sentence)
        agentResult, ///< an agent answer is on screen
        copied,      ///< the text was left on the clipboard
    };

    SessionState() = default;
    static SessionState idle() { return {}; }
    static SessionState recording(SessionMode m) { return SessionState(Art::recording, m, {}); }
    static SessionState processing(SessionMode m) { return SessionState(Art::processing, m, {}); }
    static SessionState error(QString meldung) { return SessionState(Art::error, {}, std::move(meldung)); }
    static SessionState agentResult() { return SessionState(Art::agentResult, {}, {}); }
    static SessionState copied() { return SessionState(Art::copied, {}, {}); }

    Art art() const { return m_art; }
    SessionMode modus() const { return m_modus; }
    const QString& meldung() const { return m_meldung; }
    bool ist(Art art) const { return m_art == art; }
    /// "idle", "recording", "processing", "error", "agentResult" or "copied".
    QString artName() const;
    /// The mode of recording and processing, else empty.
    QString modusName() const;

    bool operator==(const SessionState&) const = default;

private:
    SessionState(Art art, SessionMode modus, QString meldung)
        : m_art(art)
        , m_modus(modus)
        , m_meldung(std::move(meldung))
    {}
    Art m_art = Art::idle;
    SessionMode m_modus = SessionMode::dictate;
    QString m_meldung;
};

/// One turn of the agent chat as the panel shows it.
struct ChatMessage {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QUuid id = QUuid::createUuid();
    QString role; ///< "user" or "assistant"
    QString text;

    bool operator==(const ChatMessage&) const = default;
};

/// The owner of the dictation session: its state, what every hotkey press, release, Return, Escape
/// and stray key means in it, the take's recorder, ducking and recognisers, the processing of a
/// finished take up to the inserted text, and the agent answer and chat. One instance lives for
/// the whole run, on the main thread; the key operations may be called from other threads.
class SessionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SessionState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool handsFree READ handsFree NOTIFY handsFreeChanged)
    Q_PROPERTY(Pegelstand* pegel READ pegel CONSTANT)
    Q_PROPERTY(QString agentText READ agentText NOTIFY agentTextChanged)
    Q_PROPERTY(QList<ChatMessage> chat READ chat NOTIFY chatChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(bool confirmingCancel READ confirmingCancel NOTIFY confirmingCancelChanged)

public:
    /// What the session works with on the desktop; the shell's start-up fills it, tests their own.
    struct Umgebung {
        std::shared_ptr<Zeitgeber> zeit = Zeitgeber::echt();
        /// The engine of the session's microphone (the start-up's choice when empty).
        Aufnahmegeraet::Fabrik mikrofon;
        std::shared_ptr<Ausgabe> ausgabe;
        std::shared_ptr<Klaenge> klaenge;
        std::shared_ptr<Vordergrund> vordergrund;
        std::shared_ptr<Einfueger> einfueger;
        std::shared_ptr<Oberflaeche> oberflaeche;
        std::shared_ptr<const Zwischenablage> zwischenablage;
        /// The program's own desktop id: a take started in one of its windows keeps the previous target.
        QString eigeneBundleId = QStringLiteral("velmora");
        /// How long quitting waits for an audio thread that hangs in the sound system.
        std::chrono::milliseconds beendenFrist{2000};
    };

    /// Seconds a hold hotkey must be down for its release to end the take.
    static constexpr double holdThreshold = 0.35;
    /// Seconds after processing began during which Return is swallowed.
    static constexpr double enterBlockLimit = 20.0;
    /// Seconds the cancel confirmation shows.
    static constexpr double cancelPromptTimeout = 6.0;
    /// A take ends when more than this many seconds were recorded.
    static constexpr double maxAufnahme = 900.0;
    /// Seconds a typed follow-up waits for its answer before the chat says it got none.
    static constexpr double chatFrist = 120.0;
    /// Seconds a start or stop of the microphone may take on the audio thread before the take
    /// fails and the session leaves that thread to hang on its own.
    static constexpr double mikrofonFrist = 5.0;
    /// Seconds after the paste keys before a pasted take's history entry is added: the other
    /// program fetches the text from us in that moment, and the history's observers (the hub's
    /// pages) would otherwise hold the main thread before it has it.
    static constexpr double historieNachEinfuegen = 0.03;
    /// Seconds after asking for the target's window before the agent's answer is pasted, and how
    /// often and how long after that it waits for the window to be in front: a window manager that
    /// is slow to activate it would otherwise have the paste land wherever the focus was meanwhile.
    static constexpr double aktivierungPause = 0.18;
    static constexpr double aktivierungTakt = 0.05;
    static constexpr double aktivierungSpaetestens = 2.0;

    explicit SessionController(Umgebung umgebung, QObject* parent = nullptr);
    ~SessionController() override;

    SessionState state() const { return m_state; }
    bool handsFree() const { return m_handsFree; }
    /// The input level of the take, read by the waveform on each of its frames.
    Pegelstand* pegel() const { return m_pegel.get(); }
    QString agentText() const { return m_agentText; }
    QList<ChatMessage> chat() const { return m_chat; }
    double elapsed() const { return m_elapsed; }
    bool confirmingCancel() const { return m_confirmingCancel; }

    /// Installs the getter of the current settings, read afresh at every use; the first one starts
    /// the check whether on-device recognition can be used.
    void setConfig(std::function<AppConfig()> config);
    /// The data store of the history and the audio folder; none keeps no history.
    void setStore(DataStore* store);
    /// Called after every state change (the panel controller).
    std::function<void(const SessionState&)> onStateChange;
    /// True once the check found on-device recognition usable for the settings' language.
    bool lokalMoeglich() const { return m_lokalMoeglich; }
    /// Whether a start or stop of the microphone is under way on the audio thread.
    bool mikrofonWartet() const { return m_offeneAudioauftraege > 0; }
    /// The running agent conversation sent with each agent request.
    QList<VelmoraAPI::Nachricht> agentConversation() const { return m_agentConversation; }
    /// The application that will receive the running take's text.
    std::optional<Anwendung> targetApp() const { return m_targetApp; }

    // The hotkey tap's calls. Press, release and toggle queue themselves onto the main thread when
    // called elsewhere; Return and Escape wait there for the answer: true when the key is consumed.
    void keyPressed(SessionMode mode);
    void keyReleased();
    void handsFreeTogglePressed(SessionMode mode);
    bool enterPressed();
    bool escapePressed();
    /// Another key while a hold hotkey is down: cancels the held take silently (true), else false.
    bool otherKeyDuringPress();

    // The pill's and the agent panel's calls (main thread).
    void dismissCancelPrompt();
    void cancel(bool silent);
    void finishRecording();
    void dismissAgent();
    void insertAgentResult();
    void sendChat(const QString& text);

Q_SIGNALS:
    void stateChanged();
    void handsFreeChanged();
    void agentTextChanged();
    void chatChanged();
    void elapsedChanged();
    void confirmingCancelChanged();

public:
    /// First caller wins: exactly one of several racing parties goes on.
    class EinmalSchalter
    {
    public:
        /// True for the first caller only.
        bool nehmen();

    private:
        QMutex m_schloss;
        bool m_erledigt = false;
    };

    /// A take's one-shot insert-now signal: fired from any thread, its waiters resume on their own.
    using Sofortsignal = Einmalsignal;

    /// The time limit passed before the operation finished.
    class FristAbgelaufen : public Fehler
    {
    public:
        QString beschreibung() const override { return QStringLiteral("Zeitlimit überschritten"); }
    };

    /// Waits the given time; the take processing passes its scheduler's, tests their own.
    using Schlaf = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    /// The operation's value or error, or `FristAbgelaufen` once `sekunden` have passed first. The
    /// operation is not stopped; its late outcome is dropped.
    template <typename T>
    static QCoro::Task<T> mitFrist(double sekunden, QCoro::Task<T> operation, Schlaf schlafen);

    /// The polished text, or the instantly cleaned one as soon as `sofort` fires first. The losing
    /// polish is not stopped; its text is dropped. Fires `sofort` when the polish ends. Never fails.
    static QCoro::Task<QString> politurOderSofort(Cleaner cleaner, QString raw, QString appName, QString bundleId,
                                                  std::shared_ptr<Sofortsignal> sofort);

    /// One short German sentence for any error: a service error's own message, the description of
    /// any other error of ours, fixed sentences for the common network failures. Callable on any thread.
    static QString verstaendlich(const std::exception_ptr& fehler);
    static QString verstaendlich(const std::exception& fehler);

    /// A take's recording of more than this many bytes holds sound.
    static constexpr qint64 leereAufnahme = 20096;

private:
    struct Schnappschuss;

    AppConfig config() const;
    void setState(SessionState neu);
    void setHandsFree(bool wert);
    void setElapsed(double wert);
    void setAgentText(QString text);
    void setChat(QList<ChatMessage> chat);
    void spiele(Klang klang, double lautstaerke);
    double sekundenSeit(Zeitgeber::Dauer zeit) const;
    Termin nachSekunden(double sekunden, std::function<void()> job);
    /// Runs `danach` once `ziel` is in front, looked at from `aktivierungPause` on; after
    /// `aktivierungSpaetestens` since the first call (`beginn`) whatever is in front then.
    void sobaldVorne(Anwendung ziel, std::function<void()> danach, std::optional<Zeitgeber::Dauer> beginn = {});
    /// Runs `job` on the session's audio thread, in the order queued.
    void aufAudiothread(std::function<void()> job);
    void warmUp();

    /// Called off the main thread: queues `aufruf` onto it and returns true.
    bool anderswo(std::function<void()> aufruf);
    void askCancel();
    bool enterImHauptthread();
    bool escapeImHauptthread();
    void sofortEinfuegen();
    /// Cancels the running take's recognisers and stops feeding them.
    void recogniserAbbrechen();

    // The start of a take and its clock.
    void startRecording(SessionMode mode, bool keepConversation);
    /// The take's recognition through cloud pieces cut while it records, in `sprache`.
    void wolkenStueckeNehmen(const QString& sprache);
    /// A thread of its own for the recorder, with a fresh recorder.
    void neuerAudiothread();
    /// Leaves the audio thread, which hangs in a call of the sound system, to end by itself with
    /// its recorder: what it starts or stops from now on is closed and deleted at once.
    void audiothreadLoslassen();
    /// Leaves the hanging audio thread and takes a new one with a new recorder.
    void audiothreadAufgeben();
    /// A start or stop was sent to the audio thread for `take`; its answer is awaited for
    /// `mikrofonFrist` seconds.
    void audioauftragGesendet(quint64 take);
    /// The audio thread answered a start or stop of `take`.
    void audioauftragBeantwortet(quint64 take);
    /// The audio thread did not answer in time: the take fails; a take being stopped keeps what
    /// was recorded so far.
    void mikrofonHaengt(quint64 take);
    void startGelungen(quint64 take);
    void startFehlgeschlagen(quint64 take, QString meldung);
    void uhrTick();
    void uhrStoppen();
    /// Back to idle after `sekunden` when the state is still an error.
    void fehlerZuruecksetzen(double sekunden);

    // The processing of a finished take.
    void process(std::optional<QString> datei, double sekunden, SessionMode mode);
    /// A take's snapshot, with its recording moved into the audio folder when it can be.
    std::shared_ptr<Schnappschuss> uebernimm(const QString& datei, double sekunden, SessionMode mode);
    void watchdog(std::shared_ptr<Schnappschuss> take);
    bool aktuell(const Schnappschuss& take) const;
    QCoro::Task<void> verarbeite(std::shared_ptr<Schnappschuss> take);
    QCoro::Task<void> verarbeiteText(std::shared_ptr<Schnappschuss> take, QString text);
    QCoro::Task<void> einfuegen(std::shared_ptr<Schnappschuss> take, QString roh, QString text, bool abschicken);
    void fehlschlag(const Schnappschuss& take, std::exception_ptr fehler);
    // The take's history entry; `ursache` says what failed when it gave no text.
    void historie(const Schnappschuss& take, QString raw, QString cleaned, QString mode, bool eigeneId = false,
                  QString ursache = {});
    static HistoryItem eintrag(const Schnappschuss& take, QString raw, QString cleaned, QString mode,
                               bool eigeneId = false, QString ursache = {});
    /// Adds the entry that waits for its paste to be served, if one does.
    void historieNachtragen();
    static QCoro::Task<QString> erkenne(std::shared_ptr<LokaleErkennung> lokal,
                                        std::shared_ptr<StreamingTranskription> strom, QString datei, QString sprache,
                                        Schlaf schlafen);
    static bool hatTon(const QString& datei);

    // The agent answer and chat.
    QCoro::Task<void> agentAntwort(std::shared_ptr<Schnappschuss> take, QString command, QString raw);
    QCoro::Task<void> chatAntwort(quint64 chat, Cleaner cleaner, QString text, QString appName,
                                  std::shared_ptr<DataStore> eigenerStore);
    /// A cleaner of the current settings, with the session's store or a fresh one kept in `eigener`.
    Cleaner neuerCleaner(const AppConfig& config, std::shared_ptr<DataStore>& eigener) const;

    Umgebung m_u;
    std::function<AppConfig()> m_config;
    QPointer<DataStore> m_store;
    /// The entry of the last pasted take, added `historieNachEinfuegen` after its paste, before any
    /// later entry, and at once when the controller goes.
    std::optional<HistoryItem> m_historieWartet;

    SessionState m_state;
    bool m_handsFree = false;
    /// Shared with the capture thread's level callback, which may run until it is taken away.
    std::shared_ptr<Pegelstand> m_pegel = std::make_shared<Pegelstand>();
    QString m_agentText;
    QList<ChatMessage> m_chat;
    double m_elapsed = 0;
    bool m_confirmingCancel = false;

    std::shared_ptr<AudioRecorder> m_recorder;
    std::unique_ptr<AudioDucker> m_ducker;
    std::unique_ptr<QThread> m_audioThread;
    QObject* m_audioKontext = nullptr;
    /// Set when the session gives up on the audio thread of these jobs: what they start or stop
    /// after that is closed and deleted at once.
    std::shared_ptr<std::atomic<bool>> m_audioAufgegeben;
    /// Starts and stops of the current take that the audio thread has not answered yet, and the
    /// time limit of the latest.
    int m_offeneAudioauftraege = 0;
    Termin m_mikrofonFrist;
    /// The length of the take being stopped, for the recording kept when its stop hangs.
    double m_stopSekunden = 0;

    std::optional<Zeitgeber::Dauer> m_pressStart;
    std::optional<Zeitgeber::Dauer> m_recordStart;
    std::optional<Zeitgeber::Dauer> m_processingSince;
    std::optional<Anwendung> m_targetApp;
    QString m_targetAppName;
    QString m_targetBundleId;
    QList<VelmoraAPI::Nachricht> m_agentConversation;
    Termin m_timer;
    Termin m_cancelPrompt;
    SessionMode m_currentMode = SessionMode::dictate;
    std::shared_ptr<StreamingTranskription> m_strom;
    std::shared_ptr<LokaleErkennung> m_erkennung;
    qint64 m_verarbeitungsNummer = 0;
    std::shared_ptr<Sofortsignal> m_sofortSignal;
    bool m_lokalMoeglich = false;
    bool m_warmUpGestartet = false;
    /// Counts take starts, so a start's late answer from the audio thread finds out it is stale.
    quint64 m_takeNummer = 0;
    /// Counts chat changes that make a typed follow-up's pending answer stale.
    quint64 m_chatNummer = 0;
};

namespace session_detail {

template <typename T>
struct FristStand {
    SessionController::EinmalSchalter schalter;
    SessionController::Sofortsignal fertig;
    std::optional<T> wert;
    std::exception_ptr fehler;
};

template <typename T>
QCoro::Task<void> fristArbeit(std::shared_ptr<FristStand<T>> stand, QCoro::Task<T> operation)
{
    std::optional<T> wert;
    std::exception_ptr fehler;
    try {
        T ergebnis = co_await operation;
        wert.emplace(std::move(ergebnis));
    } catch (...) {
        fehler = std::current_exception();
    }
    if (stand->schalter.nehmen()) {
        stand->wert = std::move(wert);
        stand->fehler = fehler;
        stand->fertig.ausloesen();
    }
}

template <typename T>
QCoro::Task<void> fristUhr(std::shared_ptr<FristStand<T>> stand, std::chrono::milliseconds frist,
                           SessionController::Schlaf schlafen)
{
    co_await schlafen(frist);
    if (stand->schalter.nehmen()) {
        stand->fehler = std::make_exception_ptr(SessionController::FristAbgelaufen());
        stand->fertig.ausloesen();
    }
}

} // namespace session_detail

template <typename T>
QCoro::Task<T> SessionController::mitFrist(double sekunden, QCoro::Task<T> operation, Schlaf schlafen)
{
    auto stand = std::make_shared<session_detail::FristStand<T>>();
    const auto frist = std::chrono::milliseconds(qint64(sekunden * 1000));
    // Both run on their own; whichever finishes first decides.
    session_detail::fristArbeit<T>(stand, std::move(operation));
    session_detail::fristUhr<T>(stand, frist, std::move(schlafen));
    co_await stand->fertig.warte();
    if (stand->fehler)
        std::rethrow_exception(stand->fehler);
    co_return T(*stand->wert);
}

#include "session/SessionController.h"

#include "core/Fehler.h"
#include "platform/Klaenge.h"
#include "recognition/LokaleErkennung.h"
#include "recognition/StreamingTranskription.h"
#include "service/APIError.h"
#include "service/UrlFehler.h"
#include "session/AudioDucker.h"
#include "session/AudioRecorder.h"
#include "session/Oberflaeche.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString unbekannt()
{
    return u"Unbekannter Fehler"_s;
}

/// The common network failures in words the user understands; the rest by their code.
QString netzfehler(int code)
{
    switch (code) {
    case UrlFehler::offline:
        return u"Keine Internetverbindung"_s;
    case UrlFehler::zeitUeberschritten:
        return u"Der Server hat zu lange gebraucht"_s;
    case UrlFehler::hostNichtGefunden:
    case UrlFehler::keineVerbindung:
    case UrlFehler::dnsFehlgeschlagen:
        return u"Server nicht erreichbar"_s;
    case UrlFehler::verbindungVerloren:
        return u"Verbindung während der Übertragung abgebrochen"_s;
    case -1020: // the connection may not carry this data (e.g. a metered or restricted network)
        return u"Die Netzverbindung erlaubt diese Übertragung nicht"_s;
    case UrlFehler::ungueltigeAdresse:
    // No address of the service in this installation, or an answer far larger than any it gives:
    // no failure of the network, said in its own sentence.
    case UrlFehler::zuGross:
        return UrlFehler(code).beschreibung();
    default:
        return u"Netzfehler ("_s + QString::number(code) + u')';
    }
}

} // namespace

QString SessionController::verstaendlich(const std::exception_ptr& fehler)
{
    if (!fehler)
        return unbekannt();
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception& e) {
        return verstaendlich(e);
    } catch (...) {
        return unbekannt();
    }
}

QString SessionController::verstaendlich(const std::exception& fehler)
{
    if (const auto* api = dynamic_cast<const APIError*>(&fehler))
        return api->errorDescription();
    if (const auto* url = dynamic_cast<const UrlFehler*>(&fehler))
        return netzfehler(url->code());
    const auto* eigener = dynamic_cast<const Fehler*>(&fehler);
    const QString text = eigener ? eigener->beschreibung() : QString::fromUtf8(fehler.what());
    return text.isEmpty() ? unbekannt() : text;
}

// ---- The session's state and its key operations ------------------------------------------------

namespace {

/// Without a sound layer the session is silent.
class StummeKlaenge : public Klaenge
{
public:
    void spiele(Klang, double) override {}
};

} // namespace

QString rawValue(SessionMode modus)
{
    return modus == SessionMode::agent ? u"agent"_s : u"dictate"_s;
}

std::optional<SessionMode> sessionModeFrom(const QString& raw)
{
    if (raw == u"dictate"_s)
        return SessionMode::dictate;
    if (raw == u"agent"_s)
        return SessionMode::agent;
    return std::nullopt;
}

QString SessionState::artName() const
{
    switch (m_art) {
    case Art::idle:
        return u"idle"_s;
    case Art::recording:
        return u"recording"_s;
    case Art::processing:
        return u"processing"_s;
    case Art::error:
        return u"error"_s;
    case Art::agentResult:
        return u"agentResult"_s;
    case Art::copied:
        return u"copied"_s;
    }
    return {};
}

QString SessionState::modusName() const
{
    return m_art == Art::recording || m_art == Art::processing ? rawValue(m_modus) : QString();
}

SessionController::SessionController(Umgebung umgebung, QObject* parent)
    : QObject(parent)
    , m_u(std::move(umgebung))
    , m_config([] { return AppConfig(); })
{
    if (!m_u.klaenge)
        m_u.klaenge = std::make_shared<StummeKlaenge>();
    if (!m_u.oberflaeche)
        m_u.oberflaeche = std::make_shared<Oberflaeche>();
    m_ducker = std::make_unique<AudioDucker>(m_u.ausgabe);
    neuerAudiothread();
}

SessionController::~SessionController()
{
    // Entries still waiting for their paste go into the store now, while it can write them: the
    // event loop that would deliver them may have ended.
    historieNachtragen();
    if (m_store)
        QCoreApplication::sendPostedEvents(m_store, QEvent::MetaCall);
    // No callback of the capture thread may reach a controller being destroyed.
    m_recorder->setOnLevel(nullptr);
    m_recorder->setOnPuffer(nullptr);
    m_recorder->setOnStueck(nullptr);
    m_audioThread->quit();
    recogniserAbbrechen();
    // A thread that hangs in the sound system is not waited for: quitting goes on without it, and
    // the take's file is finished here.
    const bool beendet = m_audioThread->wait(QDeadlineTimer(m_u.beendenFrist));
    if (!beendet)
        audiothreadLoslassen();
    if (const auto datei = beendet ? m_recorder->stop() : m_recorder->abschliessen())
        QFile::remove(*datei);
    m_ducker->restore();
}

void SessionController::neuerAudiothread()
{
    m_recorder = m_u.mikrofon ? std::make_shared<AudioRecorder>(m_u.mikrofon) : std::make_shared<AudioRecorder>();
    m_audioAufgegeben = std::make_shared<std::atomic<bool>>(false);
    m_audioThread = std::make_unique<QThread>();
    m_audioThread->setObjectName(u"nufo.audio"_s);
    m_audioKontext = new QObject;
    m_audioKontext->moveToThread(m_audioThread.get());
    connect(m_audioThread.get(), &QThread::finished, m_audioKontext, &QObject::deleteLater);
    m_audioThread->start();

    // Levels come on the capture thread with every block; the waveform reads the latest when it
    // draws a frame, so the blocks never wake the main thread.
    m_recorder->setOnLevel([pegel = m_pegel](float level) { pegel->setze(level); });
}

void SessionController::audiothreadLoslassen()
{
    m_audioAufgegeben->store(true);
    m_recorder->setOnLevel(nullptr);
    m_recorder->setOnPuffer(nullptr);
    m_recorder->setOnStueck(nullptr);
    // The thread ends when its hanging call returns; its jobs hold their recorder until then.
    QThread* alt = m_audioThread.release();
    connect(alt, &QThread::finished, alt, &QObject::deleteLater);
    alt->quit();
    m_offeneAudioauftraege = 0;
    m_mikrofonFrist.absagen();
}

void SessionController::audiothreadAufgeben()
{
    audiothreadLoslassen();
    neuerAudiothread();
}

void SessionController::audioauftragGesendet(quint64 take)
{
    ++m_offeneAudioauftraege;
    m_mikrofonFrist.absagen();
    m_mikrofonFrist = nachSekunden(mikrofonFrist, [this, take] {
        // An answer that came meanwhile counts, also when the event loop has not delivered it yet.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (take == m_takeNummer && m_offeneAudioauftraege > 0)
            mikrofonHaengt(take);
    });
}

void SessionController::audioauftragBeantwortet(quint64 take)
{
    if (take != m_takeNummer || m_offeneAudioauftraege == 0)
        return;
    if (--m_offeneAudioauftraege == 0)
        m_mikrofonFrist.absagen();
}

AppConfig SessionController::config() const
{
    return m_config();
}

void SessionController::setConfig(std::function<AppConfig()> config)
{
    m_config = std::move(config);
    warmUp();
}

void SessionController::setStore(DataStore* store)
{
    m_store = store;
}

void SessionController::warmUp()
{
    if (m_warmUpGestartet)
        return;
    m_warmUpGestartet = true;
    QPointer<SessionController> selbst(this);
    const QString sprache = config().language;
    [](QPointer<SessionController> selbst, QString sprache) -> QCoro::Task<void> {
        const bool moeglich = co_await LokaleErkennung::vorbereiten(sprache);
        if (selbst)
            selbst->m_lokalMoeglich = moeglich;
    }(selbst, sprache);
}

void SessionController::spiele(Klang klang, double lautstaerke)
{
    if (config().playSounds)
        m_u.klaenge->spiele(klang, lautstaerke);
}

double SessionController::sekundenSeit(Zeitgeber::Dauer zeit) const
{
    return double((m_u.zeit->jetzt() - zeit).count()) / 1000.0;
}

Termin SessionController::nachSekunden(double sekunden, std::function<void()> job)
{
    return m_u.zeit->nach(Zeitgeber::Dauer(qint64(std::llround(sekunden * 1000))), this, std::move(job));
}

void SessionController::aufAudiothread(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_audioKontext, std::move(job), Qt::QueuedConnection);
}

void SessionController::setState(SessionState neu)
{
    if (neu.ist(SessionState::Art::processing)) {
        m_processingSince = m_u.zeit->jetzt();
        dismissCancelPrompt();
    } else {
        m_processingSince.reset();
        if (!neu.ist(SessionState::Art::recording)) {
            if (neu.ist(SessionState::Art::error)) {
                QMetaObject::invokeMethod(
                    this, [this, satz = neu.meldung()] { m_u.oberflaeche->zeigeFehler(satz); }, Qt::QueuedConnection);
            }
            dismissCancelPrompt();
        }
    }
    m_state = std::move(neu);
    Q_EMIT stateChanged();
    if (onStateChange)
        onStateChange(m_state);
}

void SessionController::setHandsFree(bool wert)
{
    if (m_handsFree != wert) {
        m_handsFree = wert;
        Q_EMIT handsFreeChanged();
    }
}

void SessionController::setElapsed(double wert)
{
    if (m_elapsed != wert) {
        m_elapsed = wert;
        Q_EMIT elapsedChanged();
    }
}

void SessionController::setAgentText(QString text)
{
    if (m_agentText != text) {
        m_agentText = std::move(text);
        Q_EMIT agentTextChanged();
    }
}

void SessionController::setChat(QList<ChatMessage> chat)
{
    if (m_chat != chat) {
        m_chat = std::move(chat);
        Q_EMIT chatChanged();
    }
}

bool SessionController::anderswo(std::function<void()> aufruf)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, std::move(aufruf), Qt::QueuedConnection);
    return true;
}

void SessionController::keyPressed(SessionMode mode)
{
    if (anderswo([this, mode] { keyPressed(mode); }))
        return;
    using Art = SessionState::Art;
    switch (m_state.art()) {
    case Art::recording:
        m_pressStart.reset();
        finishRecording();
        return;
    case Art::processing:
        if (m_state.modus() == SessionMode::dictate)
            sofortEinfuegen();
        return;
    case Art::agentResult:
        if (mode == SessionMode::agent) {
            m_pressStart = m_u.zeit->jetzt();
            startRecording(SessionMode::agent, true);
            return;
        }
        break;
    case Art::idle:
    case Art::copied:
    case Art::error:
        break;
    }
    m_pressStart = m_u.zeit->jetzt();
    startRecording(mode, false);
}

void SessionController::keyReleased()
{
    if (anderswo([this] { keyReleased(); }))
        return;
    if (!m_pressStart)
        return;
    const auto gedrueckt = *std::exchange(m_pressStart, std::nullopt);
    if (!m_state.ist(SessionState::Art::recording))
        return;
    if (sekundenSeit(gedrueckt) < holdThreshold)
        setHandsFree(true);
    else
        finishRecording();
}

void SessionController::handsFreeTogglePressed(SessionMode mode)
{
    if (anderswo([this, mode] { handsFreeTogglePressed(mode); }))
        return;
    using Art = SessionState::Art;
    switch (m_state.art()) {
    case Art::recording:
        m_pressStart.reset();
        finishRecording();
        return;
    case Art::processing:
        return;
    case Art::agentResult:
        if (mode == SessionMode::agent) {
            startRecording(SessionMode::agent, true);
            setHandsFree(true);
        }
        return;
    case Art::idle:
    case Art::copied:
    case Art::error:
        startRecording(mode, false);
        setHandsFree(true);
        return;
    }
}

bool SessionController::enterPressed()
{
    if (QThread::currentThread() == thread())
        return enterImHauptthread();
    bool verbraucht = false;
    QMetaObject::invokeMethod(
        this, [this, &verbraucht] { verbraucht = enterImHauptthread(); }, Qt::BlockingQueuedConnection);
    return verbraucht;
}

bool SessionController::escapePressed()
{
    if (QThread::currentThread() == thread())
        return escapeImHauptthread();
    bool verbraucht = false;
    QMetaObject::invokeMethod(
        this, [this, &verbraucht] { verbraucht = escapeImHauptthread(); }, Qt::BlockingQueuedConnection);
    return verbraucht;
}

bool SessionController::enterImHauptthread()
{
    using Art = SessionState::Art;
    switch (m_state.art()) {
    case Art::recording:
        if (!m_confirmingCancel)
            return false;
        dismissCancelPrompt();
        cancel(false);
        return true;
    case Art::processing:
        return m_processingSince && sekundenSeit(*m_processingSince) < enterBlockLimit;
    case Art::agentResult:
        insertAgentResult();
        return true;
    case Art::idle:
    case Art::copied:
    case Art::error:
        return false;
    }
    return false;
}

bool SessionController::escapeImHauptthread()
{
    using Art = SessionState::Art;
    switch (m_state.art()) {
    case Art::recording:
        if (m_confirmingCancel)
            dismissCancelPrompt();
        else
            askCancel();
        return true;
    case Art::agentResult:
        dismissAgent();
        return true;
    case Art::processing:
    case Art::idle:
    case Art::copied:
    case Art::error:
        return false;
    }
    return false;
}

bool SessionController::otherKeyDuringPress()
{
    if (!m_state.ist(SessionState::Art::recording) || !m_pressStart)
        return false;
    m_pressStart.reset();
    cancel(true);
    return true;
}

void SessionController::sofortEinfuegen()
{
    if (!m_sofortSignal || m_sofortSignal->ausgeloest())
        return;
    m_sofortSignal->ausloesen();
    spiele(Klang::Tink, 0.08);
}

void SessionController::askCancel()
{
    if (!m_confirmingCancel) {
        m_confirmingCancel = true;
        Q_EMIT confirmingCancelChanged();
    }
    spiele(Klang::Tink, 0.08);
    m_cancelPrompt.absagen();
    m_cancelPrompt = nachSekunden(cancelPromptTimeout, [this] { dismissCancelPrompt(); });
}

void SessionController::dismissCancelPrompt()
{
    m_cancelPrompt.absagen();
    m_cancelPrompt = Termin();
    if (m_confirmingCancel) {
        m_confirmingCancel = false;
        Q_EMIT confirmingCancelChanged();
    }
}

void SessionController::recogniserAbbrechen()
{
    m_recorder->setOnStueck(nullptr);
    m_recorder->setOnPuffer(nullptr);
    if (const auto strom = std::exchange(m_strom, nullptr))
        strom->abbrechen();
    if (const auto lokal = std::exchange(m_erkennung, nullptr))
        lokal->abbrechen();
}

void SessionController::cancel(bool silent)
{
    uhrStoppen();
    m_ducker->restore();
    recogniserAbbrechen();
    // A cancelled take leaves nothing behind. Ordered after the start of the same take.
    aufAudiothread([recorder = m_recorder] {
        if (const auto datei = recorder->stop())
            QFile::remove(*datei);
    });
    setHandsFree(false);
    if (!silent)
        spiele(Klang::Basso, 0.10);
    setState(SessionState::idle());
}

void SessionController::finishRecording()
{
    if (!m_state.ist(SessionState::Art::recording))
        return;
    uhrStoppen();
    const double sekunden = m_recordStart ? sekundenSeit(*m_recordStart) : 0.0;
    m_stopSekunden = sekunden;
    const SessionMode mode = m_currentMode;
    setHandsFree(false);
    // The insert-now signal of this take exists from the moment it is processing, so a press that
    // comes before the recorder has handed the recording over is not lost.
    m_sofortSignal = std::make_shared<Sofortsignal>();
    setState(SessionState::processing(mode));
    m_ducker->restore();
    const quint64 take = m_takeNummer;
    aufAudiothread([this, recorder = m_recorder, aufgegeben = m_audioAufgegeben, take, sekunden, mode] {
        std::optional<QString> datei = recorder->stop();
        // The session went on without this thread, and kept what was recorded: nothing is left here.
        if (aufgegeben->load()) {
            if (datei)
                QFile::remove(*datei);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, take, datei, sekunden, mode] {
                audioauftragBeantwortet(take);
                process(datei, sekunden, mode);
            },
            Qt::QueuedConnection);
    });
    audioauftragGesendet(take);
}

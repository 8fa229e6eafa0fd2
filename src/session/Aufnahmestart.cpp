// The start of a take: its target application, its recogniser, ducking, the recorder on the audio
// thread with one retry, and the recording clock.
#include "session/SessionController.h"

#include "platform/Klaenge.h"
#include "core/DataStore.h"
#include "session/Schnappschuss.h"
#include "recognition/LokaleErkennung.h"
#include "recognition/StreamingTranskription.h"
#include "session/AudioDucker.h"
#include "session/AudioRecorder.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

void SessionController::startRecording(SessionMode mode, bool keepConversation)
{
    if (m_state.ist(SessionState::Art::recording) || m_state.ist(SessionState::Art::processing))
        return;
    m_currentMode = mode;
    if (!keepConversation)
        m_agentConversation.clear();
    // A typed follow-up still waiting for its answer belongs to the conversation being left.
    ++m_chatNummer;

    // The application that will receive the text; one of our own windows keeps the previous one.
    // Ours by the desktop id, or by the process where the program runs without its desktop entry
    // (from the build folder).
    const std::optional<Anwendung> vorne = m_u.vordergrund ? m_u.vordergrund->vorne() : std::nullopt;
    const bool eigenes =
        vorne && (vorne->bundleId == m_u.eigeneBundleId || vorne->pid == QCoreApplication::applicationPid());
    if (!eigenes) {
        m_targetApp = vorne;
        m_targetAppName = vorne ? vorne->name : QString();
        m_targetBundleId = vorne ? vorne->bundleId : QString();
    }

    setHandsFree(false);
    setElapsed(0);
    m_recordStart = m_u.zeit->jetzt();

    const AppConfig einstellungen = config();
    // A take that was abandoned without processing may still hold recognisers.
    recogniserAbbrechen();
    if (einstellungen.erkennung == u"lokal"_s && m_lokalMoeglich) {
        auto lokal = std::make_shared<LokaleErkennung>();
        m_erkennung = lokal;
        std::weak_ptr<LokaleErkennung> schwach = lokal;
        m_recorder->setOnPuffer([schwach](const PcmPuffer& puffer) {
            if (const auto erkennung = schwach.lock())
                erkennung->fuettere(puffer);
        });
        m_recorder->setOnStueck(nullptr);
        QPointer<SessionController> selbst(this);
        [](QPointer<SessionController> selbst, std::shared_ptr<LokaleErkennung> lokal,
           QString sprache) -> QCoro::Task<void> {
            try {
                const bool live = false;
                co_await lokal->starte(sprache, live);
            } catch (...) {
                // The take records on with cloud pieces, as a take without on-device recognition does.
                if (selbst && selbst->m_erkennung == lokal) {
                    selbst->m_erkennung.reset();
                    selbst->wolkenStueckeNehmen(sprache);
                }
            }
        }(selbst, lokal, einstellungen.language);
    } else {
        wolkenStueckeNehmen(einstellungen.language);
    }

    setState(SessionState::recording(mode));
    m_ducker->duck(config().duckAudio);

    const quint64 take = ++m_takeNummer;
    m_offeneAudioauftraege = 0;
    aufAudiothread([this, recorder = m_recorder, aufgegeben = m_audioAufgegeben, take] {
        std::optional<QString> fehler;
        try {
            recorder->starteEinmal();
        } catch (...) {
            try {
                recorder->starteEinmal();
            } catch (...) {
                fehler = verstaendlich(std::current_exception());
            }
        }
        // The session gave this thread up while the start hung: what started now is closed at once.
        if (aufgegeben->load()) {
            if (const auto datei = recorder->stop())
                QFile::remove(*datei);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, take, fehler] {
                audioauftragBeantwortet(take);
                if (fehler)
                    startFehlgeschlagen(take, *fehler);
                else
                    startGelungen(take);
            },
            Qt::QueuedConnection);
    });
    audioauftragGesendet(take);

    m_timer.absagen();
    m_timer = nachSekunden(0.25, [this] { uhrTick(); });
}

void SessionController::wolkenStueckeNehmen(const QString& sprache)
{
    auto strom = std::make_shared<StreamingTranskription>(sprache);
    m_strom = strom;
    m_recorder->setOnPuffer(nullptr);
    m_recorder->setOnStueck([strom](int index, const QString& datei) { strom->nimm(index, datei); });
}

void SessionController::startGelungen(quint64 take)
{
    if (take != m_takeNummer || !m_state.ist(SessionState::Art::recording))
        return;
    m_recordStart = m_u.zeit->jetzt();
    setElapsed(0);
    spiele(Klang::Pop, 0.14);
}

void SessionController::startFehlgeschlagen(quint64 take, QString meldung)
{
    // A later take has begun meanwhile: this failure is not its own.
    if (take != m_takeNummer)
        return;
    m_ducker->restore();
    spiele(Klang::Basso, 0.12);
    uhrStoppen();
    // Nothing was recorded: the take's recognisers have nothing to wait for.
    recogniserAbbrechen();
    setHandsFree(false);
    setState(SessionState::error(std::move(meldung)));
    fehlerZuruecksetzen(4);
}

void SessionController::mikrofonHaengt(quint64 take)
{
    const bool beimBeenden = m_state.ist(SessionState::Art::processing);
    const std::shared_ptr<AudioRecorder> recorder = m_recorder;
    audiothreadAufgeben();
    if (!beimBeenden) {
        startFehlgeschlagen(take, u"Das Mikrofon antwortet nicht — bitte nochmal versuchen"_s);
        return;
    }
    // The stop hangs: the recording made so far is finished here and kept.
    recogniserAbbrechen();
    spiele(Klang::Basso, 0.12);
    const QString satz = u"Das Mikrofon antwortet beim Beenden nicht"_s;
    const std::optional<QString> datei = recorder->abschliessen();
    if (!datei) {
        setState(SessionState::error(satz));
        fehlerZuruecksetzen(4);
        return;
    }
    const std::shared_ptr<Schnappschuss> gesichert = uebernimm(*datei, m_stopSekunden, m_currentMode);
    fehlschlag(*gesichert, std::make_exception_ptr(DomainFehler(u"Drovanta"_s, 4, satz)));
    if (!gesichert->moved)
        QFile::remove(gesichert->datei);
    else if (m_store)
        m_store->releaseRecording(gesichert->dateiname);
}

void SessionController::fehlerZuruecksetzen(double sekunden)
{
    nachSekunden(sekunden, [this] {
        if (m_state.ist(SessionState::Art::error))
            setState(SessionState::idle());
    });
}

void SessionController::uhrTick()
{
    if (!m_recordStart)
        return;
    setElapsed(sekundenSeit(*m_recordStart));
    if (m_elapsed > maxAufnahme) {
        finishRecording();
        return;
    }
    m_timer = nachSekunden(0.25, [this] { uhrTick(); });
}

void SessionController::uhrStoppen()
{
    m_timer.absagen();
    m_timer = Termin();
}

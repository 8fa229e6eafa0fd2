// The processing of a finished take: the recording kept in the audio folder, the watchdog, the
// recognised text, the wake phrase, the polish raced against an insert-now press, the send command,
// the history item and the insertion. Every step that changes the session checks first that its
// take is still the one being processed; a late or stale step changes nothing.
#include "session/SessionController.h"

#include "core/DataStore.h"
#include "core/JsonFields.h"
#include "core/Zeichen.h"
#include "platform/Einfueger.h"
#include "recognition/LokaleErkennung.h"
#include "recognition/StreamingTranskription.h"
#include "service/VelmoraAPI.h"
#include "session/AudioRecorder.h"
#include "session/Oberflaeche.h"
#include "session/Schnappschuss.h"
#include "session/WakeWord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString imVerlauf = u"Aufnahme liegt im Verlauf"_s;
const QString hing = u"Verarbeitung hing"_s;
const QString stumm = u"Keine Sprache erkannt"_s;

} // namespace

Cleaner SessionController::neuerCleaner(const AppConfig& einstellungen, std::shared_ptr<DataStore>& eigener) const
{
    if (m_store)
        return Cleaner(einstellungen, m_store.data(), m_u.zwischenablage);
    eigener = std::make_shared<DataStore>();
    return Cleaner(einstellungen, eigener.get(), m_u.zwischenablage);
}

void SessionController::process(std::optional<QString> datei, double sekunden, SessionMode mode)
{
    if (!datei) {
        recogniserAbbrechen();
        setState(SessionState::idle());
        return;
    }
    std::shared_ptr<LokaleErkennung> lokal = std::exchange(m_erkennung, nullptr);
    std::shared_ptr<StreamingTranskription> strom = std::exchange(m_strom, nullptr);
    m_recorder->setOnStueck(nullptr);
    m_recorder->setOnPuffer(nullptr);

    if (sekunden < 0.4) {
        QFile::remove(*datei);
        if (strom)
            strom->abbrechen();
        if (lokal)
            lokal->abbrechen();
        setState(SessionState::idle());
        return;
    }

    const std::shared_ptr<Schnappschuss> take = uebernimm(*datei, sekunden, mode);
    take->lokal = std::move(lokal);
    take->strom = std::move(strom);
    if (!m_sofortSignal)
        m_sofortSignal = std::make_shared<Sofortsignal>();
    take->signal = m_sofortSignal;

    nachSekunden(120.0 + sekunden, [this, take] { watchdog(take); });
    verarbeite(take);
}

std::shared_ptr<SessionController::Schnappschuss> SessionController::uebernimm(const QString& datei, double sekunden,
                                                                               SessionMode mode)
{
    auto take = std::make_shared<Schnappschuss>();
    take->config = config();
    take->cleaner.emplace(neuerCleaner(take->config, take->eigenerStore));
    take->sekunden = sekunden;
    take->appName = m_targetAppName;
    take->bundleId = m_targetBundleId;
    take->mode = mode;
    take->dateiname = json::fromUuid(take->id) + u".wav"_s;
    take->datei = datei;
    // Reserved before it lands in the folder, so pruning never deletes a recording being processed.
    DataStore* store = m_store ? m_store.data() : take->eigenerStore.get();
    store->reserveRecording(take->dateiname);
    const QString ziel = QDir(DataStore::audioDirectory()).filePath(take->dateiname);
    if (QFile::rename(datei, ziel)) {
        take->datei = ziel;
        take->moved = true;
    } else {
        store->releaseRecording(take->dateiname);
    }
    take->nummer = ++m_verarbeitungsNummer;
    return take;
}

bool SessionController::aktuell(const Schnappschuss& take) const
{
    return m_verarbeitungsNummer == take.nummer && m_state.ist(SessionState::Art::processing);
}

void SessionController::watchdog(std::shared_ptr<Schnappschuss> take)
{
    if (!aktuell(*take))
        return;
    historie(*take, {}, {}, u"diktat"_s, true, hing);
    setState(SessionState::error(zeichen::fortgesetzt(hing, imVerlauf)));
    fehlerZuruecksetzen(4);
}

HistoryItem SessionController::eintrag(const Schnappschuss& take, QString raw, QString cleaned, QString mode,
                                      bool eigeneId, QString ursache)
{
    HistoryItem item;
    if (!eigeneId)
        item.id = take.id;
    item.raw = std::move(raw);
    item.cleaned = std::move(cleaned);
    item.mode = std::move(mode);
    item.appName = take.appName;
    item.bundleId = take.bundleId;
    item.seconds = take.sekunden;
    item.audioFile = take.audioFile();
    item.error = std::move(ursache);
    return item;
}

void SessionController::historie(const Schnappschuss& take, QString raw, QString cleaned, QString mode, bool eigeneId,
                                 QString ursache)
{
    historieNachtragen();
    if (m_store) {
        m_store->addHistory(
            eintrag(take, std::move(raw), std::move(cleaned), std::move(mode), eigeneId, std::move(ursache)));
    }
}

void SessionController::historieNachtragen()
{
    std::optional<HistoryItem> item = std::exchange(m_historieWartet, std::nullopt);
    if (item && m_store)
        m_store->addHistory(std::move(*item));
}

bool SessionController::hatTon(const QString& datei)
{
    const QFileInfo info(datei);
    return info.exists() && info.size() > leereAufnahme;
}

QCoro::Task<QString> SessionController::erkenne(std::shared_ptr<LokaleErkennung> lokal,
                                                std::shared_ptr<StreamingTranskription> strom, QString datei,
                                                QString sprache, Schlaf schlafen)
{
    if (lokal) {
        QString text;
        try {
            const double frist = 8;
            QCoro::Task<QString> beenden = lokal->beende();
            QCoro::Task<QString> begrenzt = mitFrist<QString>(frist, std::move(beenden), schlafen);
            text = co_await begrenzt;
        } catch (...) {
            text.clear();
        }
        if (!text.isEmpty())
            co_return text;
        lokal->abbrechen();
        if (!hatTon(datei))
            co_return QString();
        QCoro::Task<QString> ganz = VelmoraAPI::transcribe(datei, sprache);
        co_return co_await ganz;
    }
    if (strom) {
        QCoro::Task<QString> stuecke = strom->ergebnis();
        co_return co_await stuecke;
    }
    // No recogniser followed the take (the one on the device failed late): the cloud hears it whole.
    if (!hatTon(datei))
        co_return QString();
    QCoro::Task<QString> ganz = VelmoraAPI::transcribe(datei, sprache);
    co_return co_await ganz;
}

QCoro::Task<void> SessionController::verarbeite(std::shared_ptr<Schnappschuss> take)
{
    QPointer<SessionController> selbst(this);
    QString text;
    std::exception_ptr fehler;
    try {
        Schlaf schlafen = [zeit = m_u.zeit](std::chrono::milliseconds dauer) { return zeit->schlafe(dauer); };
        QCoro::Task<QString> erkennung =
            erkenne(take->lokal, take->strom, take->datei, take->config.language, std::move(schlafen));
        text = co_await erkennung;
    } catch (...) {
        fehler = std::current_exception();
    }

    if (selbst) {
        if (fehler) {
            if (selbst->aktuell(*take))
                selbst->fehlschlag(*take, fehler);
        } else {
            QCoro::Task<void> weiter = selbst->verarbeiteText(take, text);
            co_await weiter;
        }
    }
    // A recording that could not be kept is named by no history item: it goes with its take.
    if (!take->moved)
        QFile::remove(take->datei);
    // An entry still waiting for its paste to be served releases the recording when it is added.
    if (selbst && take->moved && selbst->m_store
        && !(selbst->m_historieWartet && selbst->m_historieWartet->audioFile == take->audioFile()))
        selbst->m_store->releaseRecording(take->dateiname);
}

QCoro::Task<void> SessionController::verarbeiteText(std::shared_ptr<Schnappschuss> take, QString text)
{
    QPointer<SessionController> selbst(this);
    if (!aktuell(*take))
        co_return;

    if (text.isEmpty()) {
        if (take->sekunden < 2.0) {
            QFile::remove(take->datei);
            setState(SessionState::idle());
        } else {
            historie(*take, {}, {}, u"diktat"_s, false, stumm);
            setState(SessionState::error(zeichen::fortgesetzt(stumm, imVerlauf)));
            fehlerZuruecksetzen(4);
        }
        co_return;
    }

    if (take->mode == SessionMode::agent) {
        QCoro::Task<void> antwort = agentAntwort(take, text, text);
        co_await antwort;
        co_return;
    }
    if (take->config.wakeWordEnabled) {
        if (const auto treffer = WakeWord::detect(text)) {
            QCoro::Task<void> antwort = agentAntwort(take, treffer->command, text);
            co_await antwort;
            co_return;
        }
    }

    QString fertig;
    if (take->signal->ausgeloest()) {
        fertig = take->cleaner->sofort(text);
    } else {
        QCoro::Task<QString> rennen =
            politurOderSofort(*take->cleaner, text, take->appName, take->bundleId, take->signal);
        fertig = co_await rennen;
    }
    if (!selbst || !aktuell(*take))
        co_return;

    const Cleaner::Enter enter = Cleaner::enterBefehl(fertig);
    if (enter.abschicken && enter.text.isEmpty()) {
        if (m_u.einfueger)
            m_u.einfueger->sendeReturn();
        setState(SessionState::idle());
        co_return;
    }
    QCoro::Task<void> einsetzen = einfuegen(take, text, enter.text, enter.abschicken);
    co_await einsetzen;
}

QCoro::Task<void> SessionController::einfuegen(std::shared_ptr<Schnappschuss> take, QString roh, QString text,
                                               bool abschicken)
{
    QPointer<SessionController> selbst(this);
    Einfuegeergebnis ergebnis = Einfuegeergebnis::copied;
    if (m_u.einfueger) {
        historieNachtragen();
        m_historieWartet = eintrag(*take, roh, text, u"diktat"_s);
        const bool autoPaste = take->config.pasteMode == PasteMode::autoPaste;
        QCoro::Task<Einfuegeergebnis> einsetzen = m_u.einfueger->insert(text, take->config.clipboardRestore, autoPaste);
        ergebnis = co_await einsetzen;
        if (!selbst)
            co_return; // its destructor added the entry
        nachSekunden(historieNachEinfuegen, [this] { historieNachtragen(); });
    } else {
        historie(*take, roh, text, u"diktat"_s);
    }
    if (!aktuell(*take))
        co_return;
    if (ergebnis == Einfuegeergebnis::copied) {
        setState(SessionState::copied());
        nachSekunden(2.6, [this] {
            if (m_state.ist(SessionState::Art::copied))
                setState(SessionState::idle());
        });
        co_return;
    }
    m_u.oberflaeche->zeigeUmformung(roh, text);
    if (abschicken) {
        nachSekunden(0.25, [this] {
            if (m_u.einfueger)
                m_u.einfueger->sendeReturn();
        });
    }
    setState(SessionState::idle());
}

void SessionController::fehlschlag(const Schnappschuss& take, std::exception_ptr fehler)
{
    QString meldung = verstaendlich(fehler);
    if (take.moved) {
        historie(take, {}, {}, take.mode == SessionMode::agent ? u"agent"_s : u"diktat"_s, false, meldung);
        meldung = zeichen::fortgesetzt(meldung, imVerlauf);
    }
    setState(SessionState::error(meldung));
    fehlerZuruecksetzen(5);
}

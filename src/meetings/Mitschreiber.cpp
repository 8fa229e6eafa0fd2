#include "meetings/Mitschreiber.h"

#include "core/Einmalsignal.h"
#include "core/MainThread.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "core/Zeichen.h"
#include "meetings/Halluzination.h"
#include "meetings/Mitschriftschreiber.h"
#include "meetings/Zusammenfassung.h"
#include "recognition/LokaleErkennung.h"
#include "recognition/SofortPolitur.h"
#include "service/VelmoraAPI.h"
#include "session/AudioRecorder.h"
#include "session/SessionController.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QPointer>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString mikrofonSatz = u"Aufnahme ließ sich nicht starten — ist das Mikrofon erlaubt?"_s;
const QString lueckenSatz = u"Ein Stück ließ sich nicht erkennen — die Mitschrift hat eine Lücke."_s;

/// A piece that neither the web service nor this computer recognised: what kept the service from it
/// (not signed in, no service address, the network), as dictation says it, then the gap.
QString lueckenSatzMit(const QString& grund)
{
    if (grund.isEmpty())
        return lueckenSatz;
    return zeichen::fortgesetzt(grund, u"ein Stück ließ sich nicht erkennen, die Mitschrift hat eine Lücke."_s);
}
const QString hoechstdauerSatz = u"Maximale Aufnahmedauer erreicht — der Mitschreiber hat gestoppt."_s;
const QString wegLokal = u"auf diesem Rechner"_s;
const QString wegCloud = u"über die Cloud"_s;

/// Attempts per live piece at the web service.
constexpr int stueckVersuche = 3;
/// The bounds of a live piece in seconds: it ends at the first pause after the minimum, at the
/// maximum without one.
constexpr double stueckMindestens = 5.0;
constexpr double stueckHoechstens = 15.0;

/// The recorder's buffers on their way to the run's on-device recogniser: the capture thread feeds
/// whatever recogniser is set, the main thread sets and clears it.
class Zufuhr
{
public:
    void setze(std::shared_ptr<LokaleErkennung> erkennung)
    {
        QMutexLocker sperre(&m_schloss);
        m_erkennung = std::move(erkennung);
    }
    void fuettere(const PcmPuffer& puffer)
    {
        std::shared_ptr<LokaleErkennung> erkennung;
        {
            QMutexLocker sperre(&m_schloss);
            erkennung = m_erkennung;
        }
        if (erkennung)
            erkennung->fuettere(puffer);
    }

private:
    QMutex m_schloss;
    std::shared_ptr<LokaleErkennung> m_erkennung;
};

} // namespace

/// One run, from its start to its last finishing work. Every callback and coroutine of the run
/// holds it, so what finishes late touches only its own run. Main thread, except `zufuhr`.
struct Mitschreiber::Lauf {
    quint64 nummer = 0;
    QUuid notizId;
    /// The note as the run began: put back should the store lose it while the transcript is on its way.
    Notiz urbild;
    /// The note's transcript when the run started.
    QString vorlauf;
    std::optional<QString> erkannterTitel;
    /// The meeting's title is still being asked; a write waits for it (the first write names the note).
    bool titelOffen = false;
    /// What waits for the title: a write after the stop outranks one while recording.
    enum class Aufschub { keiner, spaeter, jetzt } aufgeschoben = Aufschub::keiner;
    /// The latest whole on-device transcript, or the accepted re-recognition.
    QString lokalerText;
    /// The accepted cloud texts by piece index.
    QMap<int, QString> teile;
    int offeneStuecke = 0;
    /// The on-device recogniser while that path is in use.
    std::shared_ptr<LokaleErkennung> lokal;
    std::shared_ptr<Zufuhr> zufuhr = std::make_shared<Zufuhr>();
    /// The on-device recogniser's preparation and start are over, whatever came of them.
    Einmalsignal startErledigt;
    /// The whole recording from the stop until the re-recognition takes it.
    std::optional<QString> gesamtaufnahme;
    /// The recording ended (stop, discard, quit).
    bool beendet = false;
    /// The run was discarded: it writes nothing any more.
    bool verworfen = false;
    /// The on-device recogniser's final pass runs after the stop.
    bool lokalEndet = false;
    /// The whole recording is being recognised again.
    bool nachbesserung = false;
    /// Writes the run's transcript into its note.
    std::unique_ptr<Mitschriftschreiber> schreiber;

    QString zusammengesetzt() const
    {
        if (!lokalerText.isEmpty())
            return lokalerText;
        return QStringList(teile.values()).join(u' ').trimmed();
    }

    /// Whether something of this run may still reach its note.
    bool unterwegs() const
    {
        if (verworfen)
            return false;
        return !beendet || offeneStuecke > 0 || titelOffen || lokalEndet || nachbesserung ||
               (schreiber && schreiber->arbeitet());
    }
};

Mitschreiber* Mitschreiber::geteilt()
{
    static Mitschreiber* const instanz = [] {
        auto* schreiber = new Mitschreiber(Teile{});
        moveToMainThread(schreiber);
        return schreiber;
    }();
    return instanz;
}

QCoro::Task<std::optional<QString>> Mitschreiber::keinTitel()
{
    co_return std::nullopt;
}

Mitschreiber::Mitschreiber(Teile teile, QObject* parent)
    : QObject(parent)
    , m_teile(std::move(teile))
{
    if (!m_teile.erkenner)
        m_teile.erkenner = [] { return std::make_shared<LokaleErkennung>(); };
    if (!m_teile.notizen)
        m_teile.notizen = NotizStore::geteilt();
    if (!m_teile.defaults)
        m_teile.defaults = UserDefaults::geteilt();
    if (!m_teile.zeit)
        m_teile.zeit = Zeitgeber::echt();
    m_recorder = m_teile.mikrofon ? std::make_unique<AudioRecorder>(m_teile.mikrofon) : std::make_unique<AudioRecorder>();
}

Mitschreiber::~Mitschreiber()
{
    beenden();
}

QString Mitschreiber::notizIDText() const
{
    return m_notizID ? m_notizID->toString(QUuid::WithoutBraces) : QString();
}

int Mitschreiber::offeneStuecke() const
{
    return m_lauf ? m_lauf->offeneStuecke : 0;
}

bool Mitschreiber::liveAnzeigen(UserDefaults* defaults)
{
    return defaults->schalter(DefaultsKey::mitschreiberLive);
}

bool Mitschreiber::liveAnzeigen() const
{
    return liveAnzeigen(m_teile.defaults);
}

QString Mitschreiber::spracheAusUmgebung(const QLocale& gebiet)
{
    const QString code = QLocale::languageToCode(gebiet.language(), QLocale::ISO639Part1);
    if (code.isEmpty() || code == u"auto"_s)
        return u"de"_s;
    const QList<Language>& angeboten = AppConfig::languages();
    const bool bekannt =
        std::any_of(angeboten.begin(), angeboten.end(), [&code](const Language& l) { return l.code == code; });
    return bekannt ? code : u"de"_s;
}

QString Mitschreiber::sprache() const
{
    const QString gewaehlt = config().language;
    return gewaehlt.isEmpty() || gewaehlt == u"auto"_s ? spracheAusUmgebung(m_teile.gebiet) : gewaehlt;
}

int Mitschreiber::maxStunden() const
{
    return std::max(1, m_teile.defaults->zahl(DefaultsKey::mitschreiberMaxStunden));
}

bool Mitschreiber::istAktuell(const Lauf& lauf) const
{
    return m_lauf.get() == &lauf;
}

void Mitschreiber::start(const QString& notizId)
{
    if (const Notiz* notiz = m_teile.notizen->finde(QUuid(notizId)))
        start(*notiz);
}

void Mitschreiber::start(const Notiz& notiz)
{
    if (m_laeuft)
        return;
    setFehler({}, {});
    auto lauf = std::make_shared<Lauf>();
    lauf->nummer = ++m_laeufe;
    lauf->notizId = notiz.id;
    lauf->urbild = notiz;
    lauf->vorlauf = notiz.mitschrift;
    lauf->schreiber = std::make_unique<Mitschriftschreiber>(m_teile.notizen);
    lauf->schreiber->darfSchreiben = [selbst = QPointer<Mitschreiber>(this), schwach = std::weak_ptr<Lauf>(lauf)] {
        const auto lauf = schwach.lock();
        return selbst && lauf && selbst->darfSchreiben(*lauf);
    };
    lauf->titelOffen = true;
    std::erase_if(m_alleLaeufe, [](const std::weak_ptr<Lauf>& l) { return l.expired(); });
    m_alleLaeufe.push_back(lauf);
    titelSuchen(lauf);
    const std::shared_ptr<Lauf> vorher = std::exchange(m_lauf, lauf);
    setSekunden(0);
    setNotizID(notiz.id);
    Q_EMIT offeneStueckeChanged();

    // Levels reach the main thread in order; a level of an ended run is dropped there.
    const quint64 nummer = lauf->nummer;
    m_recorder->setOnLevel([this, nummer](float pegel) {
        QMetaObject::invokeMethod(
            this,
            [this, nummer, pegel] {
                if (m_laeuft && m_lauf && m_lauf->nummer == nummer)
                    setPegel(pegel);
            },
            Qt::QueuedConnection);
    });

    // On-device recognition first: the recogniser decides whether a model serves the language.
    // Until it has, its buffers wait in its queue; without a model the run switches to pieces.
    auto lokal = m_teile.erkenner();
    lauf->lokal = lokal;
    lauf->zufuhr->setze(lokal);
    const QPointer<Mitschreiber> selbst(this);
    const std::weak_ptr<Lauf> schwach = lauf;
    lokal->onTeilergebnis = [selbst, schwach](const QString& text) {
        const auto lauf = schwach.lock();
        if (!selbst || !lauf || lauf->verworfen)
            return;
        lauf->lokalerText = text;
        if (selbst->liveAnzeigen())
            selbst->schreibeLive(*lauf);
    };
    setWeg(wegLokal);
    m_recorder->setOnPuffer([zufuhr = lauf->zufuhr](const PcmPuffer& puffer) { zufuhr->fuettere(puffer); });
    m_recorder->setOnStueck(nullptr);
    m_recorder->minStueckSekunden = stueckMindestens;
    m_recorder->maxStueckSekunden = stueckHoechstens;
    lokalStarten(lauf, lokal);

    // The default input, tried twice.
    bool gestartet = false;
    for (int versuch = 0; versuch < 2 && !gestartet; ++versuch) {
        try {
            m_recorder->starteEinmal();
            gestartet = true;
        } catch (...) {
        }
    }
    if (!gestartet) {
        lauf->beendet = true;
        lauf->zufuhr->setze(nullptr);
        if (lauf->lokal)
            std::exchange(lauf->lokal, nullptr)->abbrechen();
        m_recorder->setOnLevel(nullptr);
        m_recorder->setOnPuffer(nullptr);
        m_recorder->setOnStueck(nullptr);
        // A start that failed is no run: the last run stays the one finishing work reports to.
        m_lauf = vorher;
        setFehler(mikrofonSatz, notiz.id);
        setNotizID(std::nullopt);
        Q_EMIT offeneStueckeChanged();
        return;
    }
    setLaeuft(true);

    // The clock counts whole seconds from the start, without drifting over hours.
    m_uhrStart = m_teile.zeit->jetzt();
    uhrStellen(nummer);
}

QCoro::Task<void> Mitschreiber::lokalStarten(std::shared_ptr<Lauf> lauf, std::shared_ptr<LokaleErkennung> lokal)
{
    const QPointer<Mitschreiber> selbst(this);
    const QString sprache = this->sprache();
    // Switches only the run that still waits for this recogniser.
    const auto umschalten = [&] {
        if (selbst && lauf->lokal == lokal && !lauf->beendet && selbst->istAktuell(*lauf))
            selbst->aufCloudUmschalten(lauf);
    };
    bool gescheitert = !co_await LokaleErkennung::vorbereiten(sprache);
    if (!gescheitert) {
        try {
            co_await lokal->starte(sprache, true);
        } catch (...) {
            gescheitert = true;
        }
    }
    if (gescheitert)
        umschalten();
    lauf->startErledigt.ausloesen();
}

void Mitschreiber::aufCloudUmschalten(const std::shared_ptr<Lauf>& lauf)
{
    lauf->lokal.reset();
    lauf->zufuhr->setze(nullptr);
    setWeg(wegCloud);
    m_recorder->setOnPuffer(nullptr);
    // Pieces come from the capture thread, the last one from the stop; each is taken up on the
    // main thread after what runs there now. A piece that finds the note-taker gone is deleted.
    m_recorder->setOnStueck([selbst = QPointer<Mitschreiber>(this), lauf](int index, const QString& datei) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [selbst, lauf, index, datei] {
                if (selbst)
                    selbst->stueckAngekommen(lauf, index, datei);
                else
                    QFile::remove(datei);
            },
            Qt::QueuedConnection);
    });
}

void Mitschreiber::stueckAngekommen(std::shared_ptr<Lauf> lauf, int index, QString datei)
{
    if (lauf->verworfen) {
        QFile::remove(datei);
        return;
    }
    m_dateien.insert(datei);
    ++lauf->offeneStuecke;
    if (istAktuell(*lauf))
        Q_EMIT offeneStueckeChanged();
    stueckErkennen(std::move(lauf), index, std::move(datei));
}

QCoro::Task<void> Mitschreiber::stueckErkennen(std::shared_ptr<Lauf> lauf, int index, QString datei)
{
    const QPointer<Mitschreiber> selbst(this);
    const QString sprache = this->sprache();
    QString text;
    bool wolkeGescheitert = false;
    QString grund;
    try {
        text = co_await VelmoraAPI::sendeStueck(datei, sprache, stueckVersuche);
    } catch (...) {
        wolkeGescheitert = true;
        grund = SessionController::verstaendlich(std::current_exception());
    }
    bool luecke = false;
    if (wolkeGescheitert) {
        try {
            text = co_await LokaleErkennung::ausDatei(datei, sprache);
        } catch (...) {
            luecke = true;
            text.clear();
        }
    }
    if (selbst) {
        if (luecke && istAktuell(*lauf))
            setFehler(lueckenSatzMit(grund), lauf->notizId);
        if (!text.isEmpty() && !mitschreiber::istHalluzination(text, sprache))
            lauf->teile.insert(index, text);
        --lauf->offeneStuecke;
        if (istAktuell(*lauf))
            Q_EMIT offeneStueckeChanged();
        // While the meeting is recorded, the clean-up runs beside it; after the stop each text
        // is written at once.
        if (lauf->beendet)
            schreibeInNotiz(*lauf);
        else if (liveAnzeigen())
            schreibeLive(*lauf);
        dateiLoeschen(datei);
    } else {
        QFile::remove(datei);
    }
}

bool Mitschreiber::darfSchreiben(const Lauf& lauf) const
{
    if (lauf.verworfen || lauf.notizId.isNull())
        return false;
    // A newer run that records the same note owns its transcript now.
    return istAktuell(lauf) || !m_lauf || m_lauf->verworfen || m_lauf->notizId != lauf.notizId;
}

QCoro::Task<void> Mitschreiber::titelSuchen(std::shared_ptr<Lauf> lauf)
{
    const QPointer<Mitschreiber> selbst(this);
    QCoro::Task<std::optional<QString>> suche = meetingTitel();
    std::optional<QString> titel = co_await std::move(suche);
    if (!selbst || !lauf->titelOffen)
        co_return;
    lauf->erkannterTitel = std::move(titel);
    lauf->titelOffen = false;
    switch (std::exchange(lauf->aufgeschoben, Lauf::Aufschub::keiner)) {
    case Lauf::Aufschub::jetzt:
        schreibeInNotiz(*lauf);
        break;
    case Lauf::Aufschub::spaeter:
        schreibeLive(*lauf);
        break;
    case Lauf::Aufschub::keiner:
        break;
    }
}

void Mitschreiber::schreibeInNotiz(Lauf& lauf)
{
    if (lauf.titelOffen) {
        lauf.aufgeschoben = Lauf::Aufschub::jetzt;
        return;
    }
    if (lauf.schreiber)
        lauf.schreiber->jetzt(
            {lauf.notizId, lauf.vorlauf, lauf.zusammengesetzt(), lauf.erkannterTitel, woerterbuch(), lauf.urbild});
}

void Mitschreiber::schreibeLive(Lauf& lauf)
{
    if (lauf.titelOffen) {
        if (lauf.aufgeschoben == Lauf::Aufschub::keiner)
            lauf.aufgeschoben = Lauf::Aufschub::spaeter;
        return;
    }
    if (lauf.schreiber)
        lauf.schreiber->spaeter(
            {lauf.notizId, lauf.vorlauf, lauf.zusammengesetzt(), lauf.erkannterTitel, woerterbuch(), lauf.urbild});
}

std::optional<QString> Mitschreiber::anhalten()
{
    m_uhr.absagen();
    // The last piece is reported from within the stop; it is taken up once the stop is through.
    std::optional<QString> datei = m_recorder->stop();
    m_recorder->setOnLevel(nullptr);
    m_recorder->setOnPuffer(nullptr);
    m_recorder->setOnStueck(nullptr);
    if (datei)
        m_dateien.insert(*datei);
    m_lauf->beendet = true;
    m_lauf->zufuhr->setze(nullptr);
    setLaeuft(false);
    setPegel(0);
    return datei;
}

void Mitschreiber::stopp()
{
    if (!m_laeuft)
        return;
    const std::shared_ptr<Lauf> lauf = m_lauf;
    lauf->gesamtaufnahme = anhalten();
    if (auto lokal = std::exchange(lauf->lokal, nullptr)) {
        lauf->lokalEndet = true;
        lokalBeenden(lauf, std::move(lokal));
        return;
    }
    // The transcript reaches the note now, also when no piece is still to come.
    schreibeInNotiz(*lauf);
    nachbessern(lauf);
}

QCoro::Task<void> Mitschreiber::lokalBeenden(std::shared_ptr<Lauf> lauf, std::shared_ptr<LokaleErkennung> lokal)
{
    const QPointer<Mitschreiber> selbst(this);
    // A stop while the recogniser still starts waits for it, so the buffers it holds are recognised.
    co_await lauf->startErledigt.warte();
    QString text;
    try {
        text = co_await lokal->beende();
    } catch (...) {
        text.clear();
    }
    if (!selbst) {
        if (lauf->gesamtaufnahme)
            QFile::remove(*lauf->gesamtaufnahme);
        co_return;
    }
    // Quitting wrote what the run held and ended it.
    if (!lauf->lokalEndet)
        co_return;
    lauf->lokalEndet = false;
    if (!text.isEmpty() && !lauf->verworfen)
        lauf->lokalerText = text;
    schreibeInNotiz(*lauf);
    nachbessern(lauf);
}

void Mitschreiber::nachbessern(std::shared_ptr<Lauf> lauf)
{
    if (!lauf->gesamtaufnahme)
        return;
    const QString datei = *std::exchange(lauf->gesamtaufnahme, std::nullopt);
    // A recording the re-recognition does not take is deleted at once.
    const bool abgeschaltet = m_teile.defaults->istGesetzt(DefaultsKey::mitschreiberNachbessern) &&
                              !m_teile.defaults->schalter(DefaultsKey::mitschreiberNachbessern);
    if (lauf->verworfen || abgeschaltet || !VelmoraAPI::isSignedIn() ||
        (lauf->lokalerText.isEmpty() && lauf->teile.isEmpty())) {
        dateiLoeschen(datei);
        return;
    }
    bessertNachAendern(+1);
    lauf->nachbesserung = true;
    nachbessernLauf(std::move(lauf), datei, sprache());
}

QCoro::Task<void> Mitschreiber::nachbessernLauf(std::shared_ptr<Lauf> lauf, QString datei, QString sprache)
{
    const QPointer<Mitschreiber> selbst(this);
    std::optional<QString> wolke;
    try {
        wolke = co_await VelmoraAPI::transcribe(datei, sprache);
    } catch (...) {
        wolke.reset();
    }
    lauf->nachbesserung = false;
    if (selbst) {
        bessertNachAendern(-1);
        // Only the run still current takes a better text; an older one leaves the newer run alone.
        if (istAktuell(*lauf) && !lauf->verworfen &&
            mitschreiber::pruefeNachbesserung(lauf->zusammengesetzt(), wolke, sprache) ==
                mitschreiber::Nachbesserung::ersetzen()) {
            lauf->lokalerText = *wolke;
            lauf->teile.clear();
            schreibeInNotiz(*lauf);
        }
        dateiLoeschen(datei);
    } else {
        QFile::remove(datei);
    }
}

void Mitschreiber::verwerfen()
{
    const std::shared_ptr<Lauf> lauf = m_lauf;
    if (!lauf) {
        setNotizID(std::nullopt);
        return;
    }
    if (m_laeuft) {
        if (const auto datei = anhalten())
            dateiLoeschen(*datei);
        if (auto lokal = std::exchange(lauf->lokal, nullptr))
            lokal->abbrechen();
    }
    lauf->verworfen = true;
    if (lauf->gesamtaufnahme)
        dateiLoeschen(*std::exchange(lauf->gesamtaufnahme, std::nullopt));
    if (const Notiz* gespeichert = m_notizID ? m_teile.notizen->finde(*m_notizID) : nullptr) {
        Notiz notiz = *gespeichert;
        notiz.mitschrift = lauf->vorlauf;
        m_teile.notizen->aktualisieren(notiz);
    }
    lauf->teile.clear();
    lauf->lokalerText.clear();
    setNotizID(std::nullopt);
}

void Mitschreiber::beenden()
{
    if (m_laeuft) {
        const std::shared_ptr<Lauf> lauf = m_lauf;
        // The last piece is not recognised any more.
        m_recorder->setOnStueck([](int, const QString& datei) { QFile::remove(datei); });
        const std::optional<QString> datei = anhalten();
        if (auto lokal = std::exchange(lauf->lokal, nullptr))
            lokal->abbrechen();
        // Quitting waits for no title: the note is named after what is known now.
        lauf->titelOffen = false;
        schreibeInNotiz(*lauf);
        if (datei)
            dateiLoeschen(*datei);
    }
    // A stopped run whose write waits for the title or the on-device final pass writes what it
    // holds: quitting would let that wait end in nothing.
    for (const std::weak_ptr<Lauf>& schwach : m_alleLaeufe) {
        const std::shared_ptr<Lauf> lauf = schwach.lock();
        if (!lauf || lauf->verworfen)
            continue;
        const bool wartet = (lauf->titelOffen && lauf->aufgeschoben != Lauf::Aufschub::keiner) || lauf->lokalEndet;
        lauf->titelOffen = false;
        lauf->aufgeschoben = Lauf::Aufschub::keiner;
        lauf->lokalEndet = false;
        if (wartet)
            schreibeInNotiz(*lauf);
    }
    // Recordings and pieces still in recognition are not waited for.
    for (const QString& datei : std::exchange(m_dateien, {}))
        QFile::remove(datei);
}

bool Mitschreiber::schreibtNoch(const QUuid& notiz) const
{
    return std::any_of(m_alleLaeufe.begin(), m_alleLaeufe.end(), [&notiz](const std::weak_ptr<Lauf>& schwach) {
        const std::shared_ptr<Lauf> lauf = schwach.lock();
        return lauf && lauf->notizId == notiz && lauf->unterwegs();
    });
}

QString Mitschreiber::zusammengesetzt() const
{
    return m_lauf ? m_lauf->zusammengesetzt() : QString();
}

void Mitschreiber::zusammenfassen(const QString& notizId, const QString& mitschrift)
{
    Notiz notiz;
    notiz.id = QUuid(notizId);
    notiz.mitschrift = mitschrift;
    zusammenfassen(std::move(notiz));
}

QCoro::Task<void> Mitschreiber::zusammenfassen(Notiz notiz)
{
    if (notiz.mitschrift.isEmpty())
        co_return;
    const QPointer<Mitschreiber> selbst(this);
    setFasstZusammen(true);
    QList<VelmoraAPI::Nachricht> nachrichten;
    nachrichten.append(VelmoraAPI::Nachricht{QStringLiteral("user"), notiz.mitschrift});
    QString antwort;
    std::exception_ptr fehler;
    try {
        antwort = co_await VelmoraAPI::llm(mitschreiber::zusammenfassungsPrompt.toString(), std::move(nachrichten));
    } catch (...) {
        fehler = std::current_exception();
    }
    if (!selbst)
        co_return;
    if (fehler) {
        setFehler(SessionController::verstaendlich(fehler), notiz.id);
    } else {
        // The note as it is stored now: what was written meanwhile stays.
        if (const Notiz* gespeichert = m_teile.notizen->finde(notiz.id)) {
            Notiz neu = *gespeichert;
            neu.zusammenfassung = antwort;
            m_teile.notizen->aktualisieren(neu);
        }
    }
    setFasstZusammen(false);
}

void Mitschreiber::uhrStellen(quint64 nummer)
{
    const Zeitgeber::Dauer faellig = m_uhrStart + Zeitgeber::Dauer(1000) * (m_sekunden + 1);
    const Zeitgeber::Dauer warten = std::max(Zeitgeber::Dauer(0), faellig - m_teile.zeit->jetzt());
    m_uhr = m_teile.zeit->nach(warten, this, [this, nummer] { tick(nummer); });
}

void Mitschreiber::tick(quint64 nummer)
{
    if (!m_laeuft || !m_lauf || m_lauf->nummer != nummer)
        return;
    setSekunden(m_sekunden + 1);
    if (m_sekunden >= maxStunden() * 3600) {
        setFehler(hoechstdauerSatz, m_lauf->notizId);
        stopp();
        return;
    }
    uhrStellen(nummer);
}

void Mitschreiber::dateiLoeschen(const QString& pfad)
{
    m_dateien.erase(pfad);
    QFile::remove(pfad);
}

void Mitschreiber::setLaeuft(bool wert)
{
    if (m_laeuft != wert) {
        m_laeuft = wert;
        Q_EMIT laeuftChanged();
    }
}

void Mitschreiber::setNotizID(std::optional<QUuid> id)
{
    if (m_notizID != id) {
        m_notizID = id;
        Q_EMIT notizIDChanged();
    }
}

void Mitschreiber::setPegel(float wert)
{
    if (m_pegel != wert) {
        m_pegel = wert;
        Q_EMIT pegelChanged();
    }
}

void Mitschreiber::setFehler(const QString& satz, const QUuid& notiz)
{
    if (m_fehler != satz || m_fehlerNotiz != notiz) {
        m_fehler = satz;
        m_fehlerNotiz = notiz;
        Q_EMIT fehlerChanged();
    }
}

void Mitschreiber::setFasstZusammen(bool wert)
{
    if (m_fasstZusammen != wert) {
        m_fasstZusammen = wert;
        Q_EMIT fasstZusammenChanged();
    }
}

void Mitschreiber::setSekunden(int wert)
{
    if (m_sekunden != wert) {
        m_sekunden = wert;
        Q_EMIT sekundenChanged();
    }
}

void Mitschreiber::setWeg(const QString& wert)
{
    if (m_weg != wert) {
        m_weg = wert;
        Q_EMIT wegChanged();
    }
}

void Mitschreiber::bessertNachAendern(int um)
{
    const bool vorher = bessertNach();
    m_bessertNach += um;
    if (bessertNach() != vorher)
        Q_EMIT bessertNachChanged();
}

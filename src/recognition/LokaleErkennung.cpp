#include "recognition/LokaleErkennung.h"

#include "core/Einmalsignal.h"
#include "core/ImHintergrund.h"
#include "media/PcmLeser.h"
#include "recognition/Erkennungsmaschine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

/// The state of one take, shared by the instance, its worker thread and the calls queued to the
/// main thread; any of them may outlive the others.
struct LokaleErkennung::Lauf {
    QMutex schloss;
    QWaitCondition neues; ///< a buffer came, the input ended or the take was cancelled
    std::deque<PcmPuffer> puffer;
    bool offen = true; ///< takes buffers, until `beende` or `abbrechen`
    bool gestartet = false;
    bool abgebrochen = false;
    QString text; ///< the final texts so far
    std::exception_ptr fehler;
    std::function<void(QString)> rueckruf; ///< fixed before the worker starts
    Einmalsignal bereit;                   ///< the engine is ready or failed, or the take was cancelled
    Einmalsignal fertig;                   ///< every result is in and delivered, or the take was cancelled

    void abbrechen()
    {
        {
            const QMutexLocker lock(&schloss);
            offen = false;
            abgebrochen = true;
            puffer.clear();
        }
        neues.wakeAll();
        bereit.ausloesen();
        fertig.ausloesen();
    }

    bool istAbgebrochen()
    {
        const QMutexLocker lock(&schloss);
        return abgebrochen;
    }

    void scheitere(std::exception_ptr f)
    {
        const QMutexLocker lock(&schloss);
        fehler = std::move(f);
    }

    /// Throws the engine's error, unless the take was cancelled.
    void pruefeStart()
    {
        const QMutexLocker lock(&schloss);
        if (fehler && !abgebrochen)
            std::rethrow_exception(fehler);
    }

    /// The text of the take; throws when it was cancelled or the engine failed.
    QString ergebnis()
    {
        const QMutexLocker lock(&schloss);
        if (abgebrochen)
            throw Abgebrochen();
        if (fehler)
            std::rethrow_exception(fehler);
        return text.trimmed();
    }
};

namespace {

using Lauf = LokaleErkennung::Lauf;

/// The next samples of a take; none at its end.
using Quelle = std::function<std::optional<std::vector<qint16>>()>;

/// Idle engines per model, kept for the next take, and the threads that work with engines. Made
/// once and never destroyed: when the application ends, it stops the threads, waits for them and
/// frees the engines.
class Vorrat
{
public:
    static Vorrat& instanz()
    {
        static Vorrat* const vorrat = [] {
            qAddPostRoutine([] { instanz().schliessen(); });
            return new Vorrat;
        }();
        return *vorrat;
    }

    /// An idle engine for the model, or a new one (slow). Throws when it cannot be made.
    std::unique_ptr<Erkennungsmaschine> nimm(const QString& modell)
    {
        {
            const QMutexLocker lock(&m_schloss);
            if (auto& frei = m_frei[modell]; !frei.empty()) {
                auto maschine = std::move(frei.back());
                frei.pop_back();
                return maschine;
            }
        }
        return Erkennungsmaschine::Anbieter::system().erzeuge(modell);
    }

    /// Keeps an engine that has ended its take for the next one.
    void gib(const QString& modell, std::unique_ptr<Erkennungsmaschine> maschine)
    {
        const QMutexLocker lock(&m_schloss);
        // Two per model serve a dictation and a meeting at once; more would only hold memory.
        if (auto& frei = m_frei[modell]; !m_geschlossen && frei.size() < 2)
            frei.push_back(std::move(maschine));
    }

    bool hat(const QString& modell)
    {
        const QMutexLocker lock(&m_schloss);
        const auto it = m_frei.find(modell);
        return it != m_frei.end() && !it->second.empty();
    }

    /// Runs `arbeit` on a thread of its own. `stopp` asks it to end soon; it is called when the
    /// application ends.
    void imHintergrund(std::function<void()> arbeit, std::function<void()> stopp)
    {
        quint64 nummer = 0;
        {
            const QMutexLocker lock(&m_schloss);
            nummer = ++m_zaehler;
            m_laufende.emplace(nummer, std::move(stopp));
        }
        try {
            std::thread([this, nummer, arbeit = std::move(arbeit)]() mutable {
                arbeit();
                arbeit = nullptr; // what it holds goes before the thread counts as ended
                const QMutexLocker lock(&m_schloss);
                m_laufende.erase(nummer);
                m_geendet.wakeAll();
            }).detach();
        } catch (...) {
            const QMutexLocker lock(&m_schloss);
            m_laufende.erase(nummer);
            throw;
        }
    }

private:
    Vorrat() = default;

    void schliessen()
    {
        std::vector<std::function<void()>> stopps;
        {
            const QMutexLocker lock(&m_schloss);
            m_geschlossen = true;
            for (const auto& [nummer, stopp] : m_laufende) {
                if (stopp)
                    stopps.push_back(stopp);
            }
        }
        for (const auto& stopp : stopps)
            stopp();
        std::map<QString, std::vector<std::unique_ptr<Erkennungsmaschine>>> frei;
        QMutexLocker lock(&m_schloss);
        // A thread still loading a model ends within a second.
        while (!m_laufende.empty())
            m_geendet.wait(&m_schloss);
        frei.swap(m_frei);
        lock.unlock();
    }

    QMutex m_schloss;
    QWaitCondition m_geendet;
    std::map<QString, std::vector<std::unique_ptr<Erkennungsmaschine>>> m_frei;
    std::map<quint64, std::function<void()>> m_laufende;
    quint64 m_zaehler = 0;
    bool m_geschlossen = false;
};

/// "auto" and the empty code mean the application's locale, which tests can set.
std::optional<QString> modellFuer(const QString& sprache)
{
    const QLocale gebiet = sprache.isEmpty() || sprache == u"auto"_s ? QLocale() : QLocale(sprache);
    return Erkennungsmaschine::Anbieter::system().modell(gebiet);
}

std::vector<qint16> alsInt16(const PcmPuffer& puffer)
{
    if (puffer.art == Probenart::Int16) {
        const auto samples = puffer.int16();
        return {samples.begin(), samples.end()};
    }
    const auto* werte = reinterpret_cast<const float*>(puffer.daten.constData());
    std::vector<qint16> samples(size_t(puffer.frames()));
    std::transform(werte, werte + samples.size(), samples.begin(),
                   [](float wert) { return qint16(std::lround(std::clamp(wert, -1.0f, 1.0f) * 32767)); });
    return samples;
}

/// The buffers fed to the take, as they come.
Quelle gefuettert(std::shared_ptr<Lauf> lauf)
{
    return [lauf]() -> std::optional<std::vector<qint16>> {
        PcmPuffer puffer;
        {
            QMutexLocker lock(&lauf->schloss);
            while (lauf->puffer.empty() && lauf->offen)
                lauf->neues.wait(&lauf->schloss);
            if (lauf->abgebrochen || lauf->puffer.empty())
                return std::nullopt;
            puffer = std::move(lauf->puffer.front());
            lauf->puffer.pop_front();
        }
        return alsInt16(puffer);
    };
}

/// A whole file, read on the worker thread; opening it may throw.
std::function<Quelle()> ausDerDatei(QString pfad)
{
    return [pfad] {
        auto leser = std::make_shared<PcmLeser>(pfad, Erkennungsmaschine::rate);
        return Quelle([leser]() -> std::optional<std::vector<qint16>> {
            auto samples = leser->lies(Erkennungsmaschine::rate);
            if (samples.empty())
                return std::nullopt;
            return samples;
        });
    };
}

/// Calls the take's callback on the main thread, after the ones posted before, unless the take is
/// cancelled by then.
void zeige(const std::shared_ptr<Lauf>& lauf, const QString& text)
{
    if (auto* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [lauf, text] {
                if (!lauf->istAbgebrochen())
                    lauf->rueckruf(text);
            },
            Qt::QueuedConnection);
    }
}

void melde(const std::shared_ptr<Lauf>& lauf, const QList<Erkennungsmaschine::Ergebnis>& ergebnisse)
{
    for (const auto& ergebnis : ergebnisse) {
        QString soWeit;
        {
            const QMutexLocker lock(&lauf->schloss);
            // The engine gives each stretch of speech without the space before it.
            if (ergebnis.endgueltig)
                lauf->text = lauf->text.isEmpty() ? ergebnis.text : lauf->text + u' ' + ergebnis.text;
            soWeit = ergebnis.endgueltig ? lauf->text : lauf->text + u' ' + ergebnis.text;
        }
        if (lauf->rueckruf)
            zeige(lauf, soWeit.trimmed());
    }
}

/// The end of the take: behind its last callback, so `beende` never overtakes a partial text.
void endet(const std::shared_ptr<Lauf>& lauf)
{
    auto* app = QCoreApplication::instance();
    if (lauf->rueckruf && app)
        QMetaObject::invokeMethod(
            app, [lauf] { lauf->fertig.ausloesen(); }, Qt::QueuedConnection);
    else
        lauf->fertig.ausloesen();
}

void arbeite(const std::shared_ptr<Lauf>& lauf, const QString& modell, bool vorlaeufige,
             const std::function<Quelle()>& oeffne)
{
    auto& vorrat = Vorrat::instanz();
    try {
        const Quelle quelle = oeffne();
        auto maschine = vorrat.nimm(modell);
        lauf->bereit.ausloesen();
        maschine->beginne(vorlaeufige);
        while (!lauf->istAbgebrochen()) {
            const auto samples = quelle();
            if (!samples)
                break;
            melde(lauf, maschine->verarbeite(*samples));
        }
        // A cancelled take still ends its utterance, so the engine can serve the next one.
        const bool abgebrochen = lauf->istAbgebrochen();
        const auto letzte = maschine->beende();
        if (!abgebrochen)
            melde(lauf, letzte);
        vorrat.gib(modell, std::move(maschine));
    } catch (...) {
        // An engine that failed is not kept.
        lauf->scheitere(std::current_exception());
    }
    lauf->bereit.ausloesen();
    endet(lauf);
}

void starteArbeit(const std::shared_ptr<Lauf>& lauf, const QString& modell, bool vorlaeufige,
                  std::function<Quelle()> oeffne)
{
    const std::weak_ptr<Lauf> schwach = lauf;
    try {
        Vorrat::instanz().imHintergrund(
            [lauf, modell, vorlaeufige, oeffne = std::move(oeffne)] { arbeite(lauf, modell, vorlaeufige, oeffne); },
            [schwach] {
                if (const auto l = schwach.lock())
                    l->abbrechen();
            });
    } catch (...) {
        lauf->scheitere(std::current_exception());
        lauf->bereit.ausloesen();
        lauf->fertig.ausloesen();
    }
}

} // namespace

QString LokaleErkennung::Fehler::beschreibung() const
{
    return u"Für „"_s + m_sprache + u"“ gibt es kein Sprachmodell auf diesem Rechner"_s;
}

LokaleErkennung::LokaleErkennung()
    : m_lauf(std::make_shared<Lauf>())
{}

LokaleErkennung::~LokaleErkennung()
{
    m_lauf->abbrechen();
}

QCoro::Task<void> LokaleErkennung::starte(QString sprache, bool live)
{
    const std::shared_ptr<Lauf> lauf = m_lauf;
    const auto modell = modellFuer(sprache);
    if (!modell)
        throw Fehler::spracheNichtVerfuegbar(sprache);
    bool beginnen = false;
    {
        const QMutexLocker lock(&lauf->schloss);
        // One take per instance, and none once it has ended.
        beginnen = !lauf->gestartet && lauf->offen;
        if (beginnen) {
            lauf->gestartet = true;
            lauf->rueckruf = onTeilergebnis;
        }
    }
    if (!beginnen)
        co_return;
    starteArbeit(lauf, *modell, live && lauf->rueckruf, [lauf] { return gefuettert(lauf); });
    co_await lauf->bereit.warte();
    lauf->pruefeStart();
}

void LokaleErkennung::fuettere(const PcmPuffer& puffer)
{
    if (puffer.frames() == 0 || puffer.kanaele != 1 || puffer.art == Probenart::Andere
        || puffer.rate != Erkennungsmaschine::rate)
        return;
    {
        const QMutexLocker lock(&m_lauf->schloss);
        if (!m_lauf->offen)
            return;
        m_lauf->puffer.push_back(puffer);
    }
    m_lauf->neues.wakeAll();
}

QCoro::Task<QString> LokaleErkennung::beende()
{
    const std::shared_ptr<Lauf> lauf = m_lauf;
    bool warten = false;
    {
        const QMutexLocker lock(&lauf->schloss);
        lauf->offen = false;
        warten = lauf->gestartet && !lauf->abgebrochen;
    }
    lauf->neues.wakeAll();
    if (!warten)
        co_return QString();
    co_await lauf->fertig.warte();
    co_return lauf->ergebnis();
}

void LokaleErkennung::abbrechen()
{
    m_lauf->abbrechen();
}

QCoro::Task<QString> LokaleErkennung::ausDatei(QString pfad, QString sprache)
{
    const auto modell = modellFuer(sprache);
    if (!modell)
        throw Fehler::spracheNichtVerfuegbar(sprache);
    const auto lauf = std::make_shared<Lauf>();
    starteArbeit(lauf, *modell, false, ausDerDatei(pfad));
    co_await lauf->fertig.warte();
    co_return lauf->ergebnis();
}

QCoro::Task<bool> LokaleErkennung::vorbereiten(QString sprache)
{
    const auto modell = modellFuer(sprache);
    if (!modell)
        co_return false;
    auto& vorrat = Vorrat::instanz();
    if (vorrat.hat(*modell))
        co_return true;
    // Loads an engine on a thread of its own and keeps it for the first take.
    struct Laden {
        Einmalsignal fertig;
        std::atomic<bool> geladen = false;
    };
    const auto laden = std::make_shared<Laden>();
    try {
        vorrat.imHintergrund(
            [laden, &vorrat, m = *modell] {
                try {
                    vorrat.gib(m, vorrat.nimm(m));
                    laden->geladen = true;
                } catch (...) {
                }
                laden->fertig.ausloesen();
            },
            {});
    } catch (...) {
        laden->fertig.ausloesen();
    }
    co_await laden->fertig.warte();
    co_return laden->geladen.load();
}

QCoro::Task<bool> LokaleErkennung::bedient(QString sprache)
{
    try {
        co_return co_await imHintergrund([sprache] { return modellFuer(sprache).has_value(); });
    } catch (...) {
        co_return false;
    }
}

#include "session/SitzungTest.h"

#include "service/Netz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

class FakeGeraet : public Aufnahmegeraet
{
public:
    explicit FakeGeraet(FakeMikrofon& m)
        : m_m(m)
    {
        const QMutexLocker lock(&m_m.schloss);
        ++m_m.geraete;
    }
    ~FakeGeraet() override
    {
        const QMutexLocker lock(&m_m.schloss);
        --m_m.geraete;
    }
    void waehleGeraet(const QByteArray&) override {}
    PcmPuffer eingabeformat() override
    {
        return PcmPuffer{.rate = 16000, .kanaele = 1, .art = Probenart::Int16, .daten = {}};
    }
    void installiereAbgriff(int, const PcmPuffer&, Abgriff abgriff) override
    {
        QMutexLocker lock(&m_m.schloss);
        while (m_m.gesperrt) {
            m_m.wartet = true;
            m_m.frei.wait(&m_m.schloss);
        }
        m_m.wartet = false;
        ++m_m.starts;
        if (m_m.startFehler > 0) {
            --m_m.startFehler;
            throw std::runtime_error("the input is busy");
        }
        m_m.abgriff = std::move(abgriff);
        m_m.abgriffVon = this;
    }
    void entferneAbgriff() override
    {
        const QMutexLocker lock(&m_m.schloss);
        if (m_m.abgriffVon != this)
            return;
        m_m.abgriff = nullptr;
        m_m.abgriffVon = nullptr;
    }
    void starte() override {}
    void stoppe() override
    {
        QMutexLocker lock(&m_m.schloss);
        while (m_m.stopGesperrt)
            m_m.frei.wait(&m_m.schloss);
    }

private:
    FakeMikrofon& m_m;
};

} // namespace

Aufnahmegeraet::Fabrik FakeMikrofon::fabrik()
{
    return [this] { return std::make_unique<FakeGeraet>(*this); };
}

void FakeMikrofon::sperren()
{
    const QMutexLocker lock(&schloss);
    gesperrt = true;
}

void FakeMikrofon::stopSperren()
{
    const QMutexLocker lock(&schloss);
    stopGesperrt = true;
}

void FakeMikrofon::freigeben()
{
    const QMutexLocker lock(&schloss);
    gesperrt = false;
    stopGesperrt = false;
    frei.wakeAll();
}

int FakeMikrofon::geraeteDa()
{
    const QMutexLocker lock(&schloss);
    return geraete;
}

bool FakeMikrofon::laeuft()
{
    const QMutexLocker lock(&schloss);
    return bool(abgriff);
}

bool FakeMikrofon::spiele(double sekunden, bool laut)
{
    Aufnahmegeraet::Abgriff tap;
    {
        const QMutexLocker lock(&schloss);
        tap = abgriff;
    }
    if (!tap)
        return false;
    qint64 rest = std::llround(sekunden * 16000);
    while (rest > 0) {
        const qint64 n = std::min<qint64>(rest, 1600);
        PcmPuffer p{.rate = 16000, .kanaele = 1, .art = Probenart::Int16, .daten = {}};
        p.daten.resize(n * 2);
        auto* s = reinterpret_cast<qint16*>(p.daten.data());
        for (qint64 i = 0; i < n; ++i)
            s[i] = laut ? qint16((i % 2 ? -1 : 1) * 12000) : 0;
        tap(p);
        rest -= n;
    }
    return true;
}

bool FakeMikrofon::spiele(std::span<const qint16> samples)
{
    Aufnahmegeraet::Abgriff tap;
    {
        const QMutexLocker lock(&schloss);
        tap = abgriff;
    }
    if (!tap)
        return false;
    for (size_t anfang = 0; anfang < samples.size(); anfang += 2048) {
        const size_t n = std::min<size_t>(2048, samples.size() - anfang);
        PcmPuffer p{.rate = 16000, .kanaele = 1, .art = Probenart::Int16, .daten = {}};
        p.daten = QByteArray(reinterpret_cast<const char*>(samples.data() + anfang), qsizetype(n * 2));
        tap(p);
    }
    return true;
}

QCoro::Task<Einfuegeergebnis> FakeEinfueger::insert(QString text, ClipboardRestore restore, bool autoPaste)
{
    eingefuegt.append({text, restore, autoPaste});
    co_return autoPaste ? Einfuegeergebnis::pasted : Einfuegeergebnis::copied;
}

SitzungTest::SitzungTest(Aufnahmegeraet::Fabrik echtesMikrofon, std::shared_ptr<Ausgabe> tonAusgabe)
    : mikrofonFabrik(echtesMikrofon ? std::move(echtesMikrofon) : mikrofon.fabrik())
    , ausgabe(std::move(tonAusgabe))
{
    anmelden();
    einstellungen.polishLevel = PolishLevel::sofort;
    einstellungen.duckAudio = DuckMode::off;
    einstellungen.erkennung = u"cloud"_s;
    store = std::make_unique<DataStore>();
    vordergrund->m_vorne = editor;
    baueSitzung();
}

void SitzungTest::baueSitzung()
{
    sitzung.reset();
    SessionController::Umgebung u;
    u.zeit = zeit;
    u.beendenFrist = std::chrono::milliseconds(300);
    u.mikrofon = mikrofonFabrik;
    u.ausgabe = ausgabe;
    u.klaenge = klangProtokoll;
    u.vordergrund = vordergrund;
    u.einfueger = einfueger;
    u.oberflaeche = karten;
    sitzung = std::make_unique<SessionController>(u);
    sitzung->setConfig([this] { return einstellungen; });
    sitzung->setStore(store.get());
}

SitzungTest::~SitzungTest()
{
    mikrofon.freigeben();
    sitzung.reset();
    // A take given up on a hanging microphone left its audio thread behind, with an engine that
    // uses the microphone's state: the state goes only after that thread has let go of it.
    EXPECT_TRUE(warteBis([this] { return mikrofon.geraeteDa() == 0; })) << "an engine of the microphone is still used";
    store.reset();
}

bool SitzungTest::agentAntwort(const char* frage, const char* antwort)
{
    m_peer.antworte(u"/api/transcribe"_s, PeerAntwort::text(QString::fromUtf8(frage)));
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::text(QString::fromUtf8(antwort)));
    nimmAuf(SessionMode::agent);
    zeit->vorspulen(1);
    sitzung->keyReleased();
    return warteAufEnde();
}

bool SitzungTest::warteBis(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void SitzungTest::nimmAuf(SessionMode mode)
{
    sitzung->keyPressed(mode);
    const qsizetype pops = klaenge().count(Klang::Pop);
    ASSERT_TRUE(warteBis([&] { return klaenge().count(Klang::Pop) > pops; })) << "the microphone did not start";
    // Something to recognise: more than the half second a piece needs, once the capture thread
    // has put its tap on the microphone (the start sound may come first).
    ASSERT_TRUE(warteBis([this] { return mikrofon.spiele(0.6); })) << "the microphone has no tap";
}

bool SitzungTest::warteAufEnde()
{
    return warteBis([this] { return !state().ist(SessionState::Art::processing); });
}

bool SitzungTest::netzRuhig()
{
    return warteBis([] {
        // A reply goes, by deferred deletion, once its request has been handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Netz::manager()->findChildren<QNetworkReply*>().isEmpty();
    });
}

QList<Klang> SitzungTest::klaenge() const
{
    QList<Klang> k;
    for (const auto& [klang, lautstaerke] : klangProtokoll->gespielt)
        k.append(klang);
    return k;
}

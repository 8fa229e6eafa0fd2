// The note-taker's hand-off between the capture thread and the main thread under ThreadSanitizer:
// this program compiles the note-taker, the recorder and the fed input with the sanitizer. A thread
// plays the capture thread and feeds the input without end, while the main thread starts runs and
// stops them, at once or once pieces came. Each run begins on the device, whose language model
// here fails to load on a thread of its own, so the main thread switches it to cloud pieces while
// buffers come: pieces, levels and buffers cross between the threads. The pieces go to the
// loopback peer.
//
// Qt and GLib are not compiled with the sanitizer. Memory their own threads touch through the C
// library (the network's worker thread) is not judged, only what the sources compiled here do; and
// as the sanitizer cannot see Qt's event queue order a queued call after its posting, the test
// tells it so itself (`Zustellung`).
#include "meetings/Mitschreiber.h"

#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "platform/Schluesselbund.h"
#include "recognition/PocketsphinxMaschine.h"
#include "service/Dienstumgebung.h"
#include "service/Sitzung.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"
#include "support/Zuspielgeraet.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QTest>
#include <QThread>

#include <sanitizer/tsan_interface.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

// What the C library does for code not compiled with the sanitizer is not judged.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

namespace {

constexpr int runden = 4;

/// The capture thread as the test plays it, and the order Qt's event queue gives its queued calls:
/// whatever the thread did up to the end of a block happens before every event the main thread
/// delivers after it. Before each event of the main thread the filter waits until the thread is
/// between two blocks, then takes over what it did; nothing goes the other way.
class Zustellung : public QObject
{
public:
    explicit Zustellung(Zuspielung& z)
        : m_z(z)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Zustellung() override { beenden(); }

    /// Feeds the input until `beenden`: speech that ends a piece, then a pause, block by block and
    /// faster than spoken; while no tap is installed the blocks go nowhere.
    void starten()
    {
        m_faden = std::thread([this] {
            for (int i = 0; !m_ende; i = (i + 1) % 120) {
                m_imBlock.store(true, std::memory_order_relaxed);
                m_z.spiele(0.05, i < 110 ? 0.5f : 0.0f);
                __tsan_release(&m_kanal);
                m_imBlock.store(false, std::memory_order_relaxed);
                QThread::usleep(500);
            }
        });
    }
    void beenden()
    {
        m_ende = true;
        if (m_faden.joinable())
            m_faden.join();
    }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        while (m_imBlock.load(std::memory_order_relaxed)) {
        }
        __tsan_acquire(&m_kanal);
        return false;
    }

private:
    Zuspielung& m_z;
    std::thread m_faden;
    std::atomic<bool> m_ende = false;
    std::atomic<bool> m_imBlock = false;
    char m_kanal = 0;
};

/// The sign-in tokens in memory: the Secret Service's client threads are not compiled with the
/// sanitizer, which would take their locks for races.
class Merkzettel : public Schluesselbund
{
public:
    QCoro::Task<std::optional<QString>> lesen(QString, QString konto, Abbruch) const override
    {
        co_return m_geheimnisse.contains(konto) ? std::optional(m_geheimnisse.value(konto)) : std::nullopt;
    }
    QCoro::Task<void> schreiben(QString, QString konto, QString geheimnis, Abbruch) override
    {
        m_geheimnisse.insert(konto, geheimnis);
        co_return;
    }
    QCoro::Task<void> loeschen(QString, QString konto, Abbruch) override
    {
        m_geheimnisse.remove(konto);
        co_return;
    }

private:
    QMap<QString, QString> m_geheimnisse;
};

class MitschreiberUnterTsan : public ::testing::Test
{
protected:
    MitschreiberUnterTsan()
    {
        // Signed in against the loopback peer.
        auto zettel = std::make_shared<Merkzettel>();
        (void)zettel->schreiben({}, Sitzung::accessToken, u"zugang-0"_s, {});
        Dienstumgebung umgebung;
        umgebung.installation.dienstBasis = peer.basis();
        umgebung.installation.anmeldeBasis = peer.basis();
        umgebung.installation.schluesselbundDienst = u"velmora-tsan"_s;
        umgebung.schluesselbund = zettel;
        Dienstumgebung::setzen(umgebung);
        Sitzung::zuruecksetzen();

        // The installed English model with an empty language model: it loads on its thread and fails.
        const QString installiert = PocketsphinxMaschine::modellordner() + u"/en-us/"_s;
        const QString modell = home.dataHome() + u"/modelle/en-us/"_s;
        QDir().mkpath(modell);
        for (const QString& name : {u"en-us"_s, u"cmudict-en-us.dict"_s})
            QFile::link(installiert + name, modell + name);
        TempHome::write(modell + u"leer.lm.bin"_s, {});
        qputenv("VELMORA_SPRACHMODELLE", QFile::encodeName(home.dataHome() + u"/modelle"_s));

        defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
        schreiber->config = [] {
            AppConfig config;
            config.language = u"en"_s;
            return config;
        };
    }
    ~MitschreiberUnterTsan() override
    {
        schreiber.reset();
        qunsetenv("VELMORA_SPRACHMODELLE");
        Dienstumgebung::setzen({});
        Sitzung::zuruecksetzen();
    }

    QString mitschrift(const QUuid& id) const
    {
        for (const Notiz& n : store.notizen()) {
            if (n.id == id)
                return n.mitschrift;
        }
        return {};
    }

    TempHome home;
    WebPeer peer;
    Zuspielung z;
    UserDefaults defaults{home.configHome() + u"/velmora.conf"_s};
    NotizStore store;
    std::unique_ptr<Mitschreiber> schreiber = std::make_unique<Mitschreiber>(Mitschreiber::Teile{
        .mikrofon = z.fabrik(),
        .erkenner = {},
        .notizen = &store,
        .defaults = &defaults,
        .zeit = {},
    });
};

} // namespace

TEST_F(MitschreiberUnterTsan, PiecesLevelsAndBuffersCrossFromTheCaptureThreadWhileRunsStartSwitchAndStop)
{
    Zustellung aufnahme(z);
    aufnahme.starten();
    for (int runde = 0; runde < runden; ++runde) {
        // A run stopped at once, while its recogniser still starts.
        schreiber->start(store.neu(u"mitschrift"_s));
        EXPECT_TRUE(schreiber->laeuft());
        schreiber->stopp();

        // A run that switches to pieces while the buffers come, and writes what the pieces say.
        const Notiz notiz = store.neu(u"mitschrift"_s);
        schreiber->start(notiz);
        ASSERT_TRUE(schreiber->laeuft());
        EXPECT_EQ(schreiber->weg(), u"auf diesem Rechner"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return schreiber->weg() == u"über die Cloud"_s; }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return schreiber->pegel() > 0; }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return mitschrift(notiz.id).contains(u"Hallo Welt"_s); }, 60000));
        schreiber->stopp();
    }
    aufnahme.beenden();
    EXPECT_TRUE(QTest::qWaitFor([&] { return schreiber->offeneStuecke() == 0; }, 60000));
}

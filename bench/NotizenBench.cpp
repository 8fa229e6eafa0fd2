// The notes store at a heavy user's scale: a year of daily meetings (200 notes) and more (1,000),
// each with a two-hour transcript of 120,000 characters, beside the empty store in the same run.
//   BM_Lesen          reading the notes file (on the store's thread), and the resident memory it
//                     leaves, against the file's size; goal: ≤ 2.5 × the file's size
//   BM_Sichern        one write of the whole store on the store's thread; goal: ≤ 1 s at 1,000
//                     notes. Baseline: the same number of bytes written and synced as one block
//   BM_Mitschreiben   a meeting recorded into the store, its window open: a piece recognised every
//                     turn of 40 ms until the transcript holds two hours, and what the main thread
//                     does with it (the clean-up with a dictionary of 100 entries, the note changed,
//                     the window's transcript laid out, the store's writes begun); the counter
//                     `laengster_ms` is the longest single event the main thread handled. Goal:
//                     ≤ 16 ms at 1,000 notes
// Run inside the headless session: scripts/headless build/bench/velmora_notizen_bench
#include "ErstesBild.h"
#include "Mitschriften.h"

#include "core/ListFile.h"
#include "core/NotizStore.h"
#include "core/Records.h"
#include "core/Files.h"
#include "meetings/Mitschriftschreiber.h"
#include "notes/NotizFensterModell.h"
#include "app/Notizfenster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HubPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_NotesPlugin)

namespace {

/// The main thread's events, timed: the longest one handled since `zuruecksetzen`.
class Messanwendung : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* ziel, QEvent* ereignis) override
    {
        if (m_tiefe++ > 0) {
            const bool ergebnis = QApplication::notify(ziel, ereignis);
            --m_tiefe;
            return ergebnis;
        }
        // Read before: the event may delete its receiver.
        const char* klasse = ziel->metaObject()->className();
        const int art = int(ereignis->type());
        QElapsedTimer uhr;
        uhr.start();
        const bool ergebnis = QApplication::notify(ziel, ereignis);
        --m_tiefe;
        const qint64 dauer = uhr.nsecsElapsed();
        if (dauer > 16'000'000)
            ++m_ueber16;
        if (dauer > m_laengstes) {
            m_laengstes = dauer;
            m_was = QStringLiteral("%1 an %2").arg(art).arg(QString::fromLatin1(klasse));
        }
        return ergebnis;
    }
    void zuruecksetzen()
    {
        m_laengstes = 0;
        m_ueber16 = 0;
        m_was.clear();
    }
    /// How many events took longer than 16 ms.
    int ueber16() const { return m_ueber16; }
    double laengstesMs() const { return double(m_laengstes) / 1e6; }
    /// The event type and receiver of the longest one.
    QString was() const { return m_was; }

private:
    int m_tiefe = 0;
    qint64 m_laengstes = 0;
    int m_ueber16 = 0;
    QString m_was;
};

Messanwendung* anwendung()
{
    return static_cast<Messanwendung*>(QCoreApplication::instance());
}

/// A data folder of its own holding `anzahl` meetings in its notes file; its size in bytes.
struct Ablage {
    QTemporaryDir ordner;
    qint64 bytes = 0;

    explicit Ablage(int anzahl)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.path()));
        ListFile datei(QStringLiteral("notizen.json"));
        if (anzahl > 0)
            datei.save(zweiStundenMeetings(anzahl));
        bytes = QFileInfo(datei.path()).size();
        // What building them took is given back, so the memory read after reading is the store's.
        malloc_trim(0);
    }
};

qint64 residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

void BM_Lesen(benchmark::State& state)
{
    const Ablage ablage(int(state.range(0)));
    for (auto _ : state) {
        const qint64 vorher = residentKB();
        QElapsedTimer uhr;
        uhr.start();
        NotizStore store;
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        const qint64 nachher = residentKB();
        if (store.notizen().size() != state.range(0))
            state.SkipWithError("the notes were not read");
        state.counters["datei_MB"] = double(ablage.bytes) / 1e6;
        state.counters["speicher_MB"] = double(nachher - vorher) / 1024;
        state.counters["verhaeltnis"] = ablage.bytes > 0 ? double(nachher - vorher) * 1024 / double(ablage.bytes) : 0;
    }
}
BENCHMARK(BM_Lesen)->Arg(0)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sichern(benchmark::State& state)
{
    const Ablage ablage(int(state.range(0)));
    NotizStore store;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        store.sichern();
        store.abschliessen();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
    }
    state.counters["datei_MB"] = double(ablage.bytes) / 1e6;
}
BENCHMARK(BM_Sichern)->Arg(0)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Baseline_BytesSchreiben(benchmark::State& state)
{
    const Ablage ablage(int(state.range(0)));
    const QByteArray bytes(ablage.bytes, 'x');
    const QString ziel = ablage.ordner.filePath(QStringLiteral("probe.json"));
    for (auto _ : state)
        benchmark::DoNotOptimize(files::writeAtomically(ziel, bytes));
}
BENCHMARK(BM_Baseline_BytesSchreiben)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

QList<DictEntry> woerterbuch()
{
    QList<DictEntry> eintraege;
    for (int i = 0; i < 100; ++i)
        eintraege.append(DictEntry{QUuid::createUuid(), QStringLiteral("Fach%1wort").arg(i),
                                   QStringLiteral("Fach-%1-Wort").arg(i), true});
    return eintraege;
}

void BM_Mitschreiben(benchmark::State& state)
{
    const Ablage ablage(int(state.range(0)));
    NotizStore store;
    const QList<DictEntry> eintraege = woerterbuch();
    for (auto _ : state) {
        const Notiz meeting = store.neu(QStringLiteral("mitschrift"));
        NotizFensterModell::Teile teile;
        teile.notizen = &store;
        auto* modell = new NotizFensterModell(meeting.id, teile);
        std::unique_ptr<RegulaeresFenster> fenster = Notizfenster::bauen(
            QStringLiteral("NotizFenster"), {{QStringLiteral("modell"), QVariant::fromValue(modell)}},
            QStringLiteral("Meeting-Notiz"), Notizfenster::meetingGroesse);
        if (!fenster) {
            state.SkipWithError("the window could not be made");
            return;
        }
        modell->setParent(fenster->inhalt());
        QElapsedTimer gezeigt;
        gezeigt.start();
        if (bisZumErstenBild(*fenster, [&] { fenster->zeigen(); }, gezeigt) < 0) {
            state.SkipWithError("the window showed no frame");
            return;
        }

        QObject* liste = fenster->inhalt()->findChild<QObject*>(QStringLiteral("mitschriftFlaeche"));
        if (!liste) {
            state.SkipWithError("the transcript is not in the window");
            return;
        }
        // A piece every 40 ms, each adding about 600 characters, until the transcript is two hours long.
        const QString ganz = zweiStundenMitschrift(-1);
        constexpr int stuecke = 200;
        int stueck = 0;
        Mitschriftschreiber schreiber(&store);
        anwendung()->zuruecksetzen();
        QElapsedTimer uhr;
        uhr.start();
        QEventLoop schleife;
        QTimer takt;
        takt.setInterval(40);
        QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
            ++stueck;
            schreiber.spaeter({meeting.id, {}, ganz.left(ganz.size() * stueck / stuecke), std::nullopt, eintraege});
            // The user follows the transcript's end, where the new text comes into view.
            QMetaObject::invokeMethod(liste, "positionViewAtEnd");
            if (stueck == stuecke)
                schleife.quit();
        });
        takt.start();
        schleife.exec();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        state.counters["laengster_ms"] = anwendung()->laengstesMs();
        state.counters["ueber_16ms"] = anwendung()->ueber16();
        state.SetLabel(anwendung()->was().toStdString());
        store.abschliessen();
        fenster.reset();
        store.loeschen(meeting);
        store.abschliessen();
    }
}
BENCHMARK(BM_Mitschreiben)->Arg(0)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path() + QStringLiteral("/config")));
    qputenv("TMPDIR", QFile::encodeName(ordner.path()));
    // As the program draws: Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Messanwendung app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

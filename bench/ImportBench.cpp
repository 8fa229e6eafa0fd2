// The bulk import: a file of 9,500 lines read into a dictionary of 500 entries (to the 10,000 it
// is built for), on a worker, with its one write of "dictionary.json" on the main thread. Goal:
// under 200 ms. Baseline of the same run: writing that final list of 10,000 entries through the
// store, without reading or splitting the file.
// The hostile file, made at run time: 1,000,000 short lines (9 MB), refused with the limit; the
// figures are its time to the outcome, the longest the main thread went without its turn meanwhile,
// and how far the peak resident set rose (it runs first, so the peak is its own). Goal: the main
// thread never held up for more than 50 ms, the peak under 100 MB above the start.
// Run: build/bench/velmora_import_bench
#include "core/DataStore.h"
#include "settings/SammelImport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QList<DictEntry> bestand()
{
    QList<DictEntry> eintraege;
    for (int i = 0; i < 500; ++i)
        eintraege.append(DictEntry{QUuid::createUuid(), u"gehört %1"_s.arg(i), u"geschrieben %1"_s.arg(i), true});
    return eintraege;
}

/// 9,500 lines: pairs, terms and quoted fields, with Windows line ends.
QString importDatei(const QTemporaryDir& ordner)
{
    QByteArray inhalt;
    for (int i = 0; i < 9'500; ++i) {
        if (i % 3 == 0)
            inhalt += "Fachbegriff " + QByteArray::number(i) + "\r\n";
        else if (i % 3 == 1)
            inhalt += "falsch " + QByteArray::number(i) + ";richtig " + QByteArray::number(i) + "\r\n";
        else
            inhalt += "\"Wort " + QByteArray::number(i) + "\"\t\"Schreibweise " + QByteArray::number(i) + "\"\r\n";
    }
    const QString pfad = ordner.filePath(u"import.csv"_s);
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt);
    return pfad;
}

/// Runs an import to its end: the file is read on a worker, the list written on this thread.
void einlesen(SammelImport& import, const QString& pfad)
{
    QEventLoop schleife;
    QObject::connect(&import, &SammelImport::laeuftChanged, &schleife, [&] {
        if (!import.laeuft())
            schleife.quit();
    });
    import.einlesenAus(pfad, true);
    if (import.laeuft())
        schleife.exec();
}

/// The peak resident set of this process so far, in MB.
double spitzeMb()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return double(nutzung.ru_maxrss) / 1024.0;
}

void BM_MillionZeilenAbgelehnt(benchmark::State& state)
{
    const QTemporaryDir ordner;
    QByteArray inhalt;
    for (int i = 0; i < 1'000'000; ++i)
        inhalt += "w" + QByteArray::number(i) + '\n';
    const QString pfad = ordner.filePath(u"million.csv"_s);
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write(inhalt);
    datei.close();
    inhalt.clear();
    DataStore store;
    store.setDictionary(bestand());
    SammelImport import;
    import.setStore(&store);
    const double vorher = spitzeMb();

    // A timer that wants every turn of the main thread: the gaps between its calls are how long
    // the thread was held up.
    QElapsedTimer uhr;
    qint64 letzte = 0;
    qint64 laengste = 0;
    QTimer takt;
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.elapsed();
        laengste = std::max(laengste, jetzt - letzte);
        letzte = jetzt;
    });
    for (auto _ : state) {
        uhr.start();
        letzte = 0;
        takt.start();
        einlesen(import, pfad);
        takt.stop();
        laengste = std::max(laengste, uhr.elapsed() - letzte);
    }
    state.counters["main_ms"] = double(laengste);
    state.counters["spitze_mb"] = spitzeMb() - vorher;
    state.SetLabel(import.stand().toStdString());
}
BENCHMARK(BM_MillionZeilenAbgelehnt)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportInsWoerterbuch(benchmark::State& state)
{
    const QTemporaryDir ordner;
    const QString pfad = importDatei(ordner);
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    for (auto _ : state) {
        state.PauseTiming();
        store.setDictionary(bestand());
        state.ResumeTiming();
        einlesen(import, pfad);
    }
    state.counters["eintraege"] = double(store.dictionary().size());
    state.SetLabel(import.stand().toStdString());
}
BENCHMARK(BM_ImportInsWoerterbuch)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Grundlinie_ListeSchreiben(benchmark::State& state)
{
    const QTemporaryDir ordner;
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    store.setDictionary(bestand());
    einlesen(import, importDatei(ordner));
    const QList<DictEntry> fertig = store.dictionary();
    for (auto _ : state) {
        state.PauseTiming();
        store.setDictionary(bestand());
        state.ResumeTiming();
        store.setDictionary(fertig);
    }
}
BENCHMARK(BM_Grundlinie_ListeSchreiben)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// The bulk import: a file of 10,000 lines read into a dictionary of 500 entries, with its one
// write of "dictionary.json". Goal: under 200 ms. Baseline of the same run: writing that final
// list of 10,500 entries through the store, without reading or splitting the file.
// Run: build/bench/velmora_import_bench
#include "core/DataStore.h"
#include "settings/SammelImport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QList<DictEntry> bestand()
{
    QList<DictEntry> eintraege;
    for (int i = 0; i < 500; ++i)
        eintraege.append(DictEntry{QUuid::createUuid(), u"gehört %1"_s.arg(i), u"geschrieben %1"_s.arg(i), true});
    return eintraege;
}

/// 10,000 lines: pairs, terms and quoted fields, with Windows line ends.
QString importDatei(const QTemporaryDir& ordner)
{
    QByteArray inhalt;
    for (int i = 0; i < 10'000; ++i) {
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
        import.einlesenAus(pfad, true);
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
    import.einlesenAus(importDatei(ordner), true);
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

// The main of every benchmark: Google Benchmark inside a Qt application, with the data folder and
// the temporary folder in a folder of their own, never the user's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir ordner;
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.path() + QStringLiteral("/data")));
    qputenv("TMPDIR", QFile::encodeName(ordner.path()));
    const QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

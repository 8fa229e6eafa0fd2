// The main of the benchmarks that draw windows: a fresh data and settings folder for the run, and
// Qt Quick's software renderer, as the program draws.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir ordner;
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path() + QStringLiteral("/config")));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

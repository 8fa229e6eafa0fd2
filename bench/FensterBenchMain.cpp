// The main of the benchmarks that show windows: Google Benchmark inside a Qt application that draws
// as the program does, with the data, settings and temporary folders in a folder of their own.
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
    // As the program draws: Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One request whose reply has no end, taken by the service client's transport as a text answer is
// (its limit 16 MiB, or the one given), while the main thread is busy half of the time as it is
// while the program lays out a window. Ends with 0 when the client refused the reply as too large.
// The network bench reads this process's peak memory after it ended.
#include "core/Abbruch.h"
#include "service/Netz.h"
#include "service/Rahmen.h"
#include "service/UrlFehler.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QCoro::Task<int> anfragen(QUrl adresse, qint64 hoechstens)
{
    try {
        QCoro::Task<NetzAntwort> antwort = Netz::senden(
            QNetworkRequest(adresse), "GET", {}, Netz::Grenzen{.leerlauf = 30s, .hoechstens = hoechstens}, Abbruch());
        co_await std::move(antwort);
        co_return 1;
    } catch (const UrlFehler& f) {
        co_return f.code() == UrlFehler::zuGross ? 0 : 2;
    } catch (...) {
        co_return 3;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 4;
    const qint64 hoechstens = argc > 2 ? QByteArray(argv[2]).toLongLong() : VelmoraAPI::Rahmen::Anfrage::textHoechstens;
    // Busy 50 ms of every 100 ms.
    QTimer beschaeftigt;
    QObject::connect(&beschaeftigt, &QTimer::timeout, [] {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 50) {
        }
    });
    beschaeftigt.start(50);
    return QCoro::waitFor(anfragen(QUrl(QString::fromLocal8Bit(argv[1])), hoechstens));
}

// The time limit and the race between the polish and an insert-now press.
#include "session/SessionController.h"

#include <QCoroTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>

bool SessionController::EinmalSchalter::nehmen()
{
    const QMutexLocker lock(&m_schloss);
    if (m_erledigt)
        return false;
    m_erledigt = true;
    return true;
}

bool SessionController::Sofortsignal::ausgeloest() const
{
    const QMutexLocker lock(&m_schloss);
    return m_ausgeloest;
}

bool SessionController::Sofortsignal::anmelden(std::coroutine_handle<> wartend)
{
    const QMutexLocker lock(&m_schloss);
    if (m_ausgeloest)
        return false;
    // A receiver in the waiter's own thread: the resumption is posted there.
    auto* empfaenger = new QObject;
    m_wartende.append([empfaenger, wartend] {
        QMetaObject::invokeMethod(
            empfaenger,
            [empfaenger, wartend] {
                empfaenger->deleteLater();
                wartend.resume();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void SessionController::Sofortsignal::ausloesen()
{
    QList<std::function<void()>> wartende;
    {
        const QMutexLocker lock(&m_schloss);
        if (m_ausgeloest)
            return;
        m_ausgeloest = true;
        wartende.swap(m_wartende);
    }
    for (const auto& wecken : std::as_const(wartende))
        wecken();
}

QCoro::Task<void> SessionController::echterSchlaf(std::chrono::milliseconds dauer)
{
    co_await QCoro::sleepFor(dauer);
}

namespace {

struct RennStand {
    SessionController::EinmalSchalter schalter;
    SessionController::Sofortsignal fertig;
    QString text;
};

QCoro::Task<void> polierLauf(std::shared_ptr<RennStand> stand, Cleaner cleaner, QString raw, QString appName,
                             QString bundleId, std::shared_ptr<SessionController::Sofortsignal> sofort)
{
    const QString poliert = co_await cleaner.clean(raw, appName, bundleId);
    if (stand->schalter.nehmen()) {
        stand->text = poliert;
        stand->fertig.ausloesen();
    }
    sofort->ausloesen();
}

QCoro::Task<void> sofortLauf(std::shared_ptr<RennStand> stand, Cleaner cleaner, QString raw,
                             std::shared_ptr<SessionController::Sofortsignal> sofort)
{
    co_await sofort->warte();
    if (stand->schalter.nehmen()) {
        stand->text = cleaner.sofort(raw);
        stand->fertig.ausloesen();
    }
}

} // namespace

QCoro::Task<QString> SessionController::politurOderSofort(Cleaner cleaner, QString raw, QString appName,
                                                          QString bundleId, std::shared_ptr<Sofortsignal> sofort)
{
    auto stand = std::make_shared<RennStand>();
    polierLauf(stand, cleaner, raw, appName, bundleId, sofort);
    sofortLauf(stand, cleaner, raw, sofort);
    co_await stand->fertig.warte();
    co_return QString(stand->text);
}

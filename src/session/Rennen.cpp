// The time limit and the race between the polish and an insert-now press.
#include "session/SessionController.h"

#include <QMutexLocker>

bool SessionController::EinmalSchalter::nehmen()
{
    const QMutexLocker lock(&m_schloss);
    if (m_erledigt)
        return false;
    m_erledigt = true;
    return true;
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

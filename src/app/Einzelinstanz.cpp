#include "app/Einzelinstanz.h"

#include "app/Transkriptionsdienst.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

const QString pfad = u"/"_s;

// A program starting on a busy desktop (or beside a hundred other starts) may take many seconds
// before it takes its calls.
constexpr std::chrono::milliseconds geduld = std::chrono::seconds(60);

/// Whether the call never reached the running program: it had not registered itself yet, or the
/// name changed hands. Such a call is made again; one that waited for its answer never is, so the
/// program never acts on it twice.
bool nichtAngekommen(const QDBusMessage& antwort)
{
    static const QStringList namen{
        QDBusError::errorString(QDBusError::UnknownObject), QDBusError::errorString(QDBusError::UnknownInterface),
        QDBusError::errorString(QDBusError::UnknownMethod), QDBusError::errorString(QDBusError::ServiceUnknown)};
    return antwort.type() == QDBusMessage::ErrorMessage && namen.contains(antwort.errorName());
}

/// Calls `methode` of the running program with `argumente` and returns its answer.
QDBusMessage frageLaufende(const QString& methode, const QVariantList& argumente = {})
{
    const QString name = QString::fromLatin1(Einzelinstanz::dienst);
    QDBusMessage aufruf = QDBusMessage::createMethodCall(name, pfad, name, methode);
    aufruf.setArguments(argumente);
    QDeadlineTimer frist(geduld);
    for (;;) {
        const QDBusMessage antwort =
            QDBusConnection::sessionBus().call(aufruf, QDBus::Block, int(std::max<qint64>(frist.remainingTime(), 1)));
        if (!nichtAngekommen(antwort) || frist.hasExpired() || !Einzelinstanz::laeuftNoch())
            return antwort;
        QThread::msleep(50);
    }
}

/// Calls `methode` of the running program; false when none answered.
bool rufeLaufende(const QString& methode, const QVariantList& argumente = {})
{
    return frageLaufende(methode, argumente).type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool Einzelinstanz::uebernehmen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object first: a call that finds the name always finds it too.
    bus.registerObject(pfad, this, QDBusConnection::ExportScriptableSlots);
    const QString name = QString::fromLatin1(dienst);
    const auto antwort = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (antwort.isValid() && antwort.value() == QDBusConnectionInterface::ServiceRegistered)
        return true;
    bus.unregisterObject(pfad);
    return false;
}

bool Einzelinstanz::laeuftNoch()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(QString::fromLatin1(dienst)).value();
}

void Einzelinstanz::freigeben()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.unregisterObject(pfad);
    bus.unregisterService(QString::fromLatin1(dienst));
}

bool Einzelinstanz::weckeLaufende()
{
    return rufeLaufende(u"Reopen"_s);
}

bool Einzelinstanz::beendeLaufende()
{
    return rufeLaufende(u"Quit"_s);
}

QString Einzelinstanz::sendeDateien(const QStringList& adressen)
{
    const QDBusMessage antwort = frageLaufende(u"TranscribeFiles"_s, {adressen});
    if (antwort.type() == QDBusMessage::ReplyMessage)
        return {};
    if (antwort.errorName() == QDBusError::errorString(QDBusError::InvalidArgs) && !antwort.errorMessage().isEmpty())
        return antwort.errorMessage();
    return u"Velmora hat nicht geantwortet."_s;
}

bool Einzelinstanz::sendeSchalter(const QStringList& argumente)
{
    return rufeLaufende(u"RunSwitches"_s, {argumente});
}

// The answer goes out at once; what the call asks for follows in the next turn of the event loop,
// so that many later starts at once never wait for each other's windows.

void Einzelinstanz::RunSwitches(const QStringList& argumente)
{
    QTimer::singleShot(0, this, [this, argumente] {
        if (schalterErhalten)
            schalterErhalten(argumente);
    });
}

void Einzelinstanz::Reopen()
{
    QTimer::singleShot(0, this, [this] {
        if (wiederGeoeffnet)
            wiederGeoeffnet();
    });
}

void Einzelinstanz::Quit()
{
    QTimer::singleShot(0, this, [this] {
        if (beenden)
            beenden();
    });
}

void Einzelinstanz::TranscribeFiles(const QStringList& adressen)
{
    const QString abgelehnt = dateienErhalten ? dateienErhalten(adressen) : Transkriptionsdienst::keineDatei();
    if (!abgelehnt.isEmpty() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, abgelehnt);
}

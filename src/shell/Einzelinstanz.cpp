#include "shell/Einzelinstanz.h"

#include "shell/Transkriptionsdienst.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

const QString pfad = u"/"_s;

/// Calls `methode` of the running program with `argumente` and returns its answer.
QDBusMessage frageLaufende(const QString& methode, const QVariantList& argumente = {})
{
    const QString name = QString::fromLatin1(Einzelinstanz::dienst);
    QDBusMessage aufruf = QDBusMessage::createMethodCall(name, pfad, name, methode);
    aufruf.setArguments(argumente);
    return QDBusConnection::sessionBus().call(aufruf, QDBus::Block, 5000);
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
    const QString name = QString::fromLatin1(dienst);
    const auto antwort = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!antwort.isValid() || antwort.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    bus.registerObject(pfad, this, QDBusConnection::ExportScriptableSlots);
    return true;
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

void Einzelinstanz::RunSwitches(const QStringList& argumente)
{
    if (schalterErhalten)
        schalterErhalten(argumente);
}

void Einzelinstanz::Reopen()
{
    if (wiederGeoeffnet)
        wiederGeoeffnet();
}

void Einzelinstanz::Quit()
{
    if (beenden)
        beenden();
}

void Einzelinstanz::TranscribeFiles(const QStringList& adressen)
{
    const QString abgelehnt = dateienErhalten ? dateienErhalten(adressen) : Transkriptionsdienst::keineDatei();
    if (!abgelehnt.isEmpty() && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, abgelehnt);
}

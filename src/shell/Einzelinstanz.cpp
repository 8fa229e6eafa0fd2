#include "shell/Einzelinstanz.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {
const QString pfad = u"/"_s;
}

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

bool Einzelinstanz::weckeLaufende()
{
    const QString name = QString::fromLatin1(dienst);
    QDBusMessage aufruf = QDBusMessage::createMethodCall(name, pfad, name, u"Reopen"_s);
    const QDBusMessage antwort = QDBusConnection::sessionBus().call(aufruf, QDBus::Block, 5000);
    return antwort.type() == QDBusMessage::ReplyMessage;
}

void Einzelinstanz::Reopen()
{
    if (wiederGeoeffnet)
        wiederGeoeffnet();
}

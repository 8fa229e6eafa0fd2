#include "platform/linux/FreedesktopDateimanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

FreedesktopDateimanager::FreedesktopDateimanager(std::function<void(const QUrl&)> ordnerOeffnen, QDBusConnection bus)
    : m_ordnerOeffnen(std::move(ordnerOeffnen))
    , m_bus(std::move(bus))
{
    if (!m_ordnerOeffnen)
        m_ordnerOeffnen = [](const QUrl& ordner) { QDesktopServices::openUrl(ordner); };
}

void FreedesktopDateimanager::zeigen(const QString& datei)
{
    const QUrl ordner = QUrl::fromLocalFile(QFileInfo(datei).absolutePath());
    QDBusConnection& bus = m_bus;
    if (!bus.isConnected()) {
        m_ordnerOeffnen(ordner);
        return;
    }
    QDBusMessage frage = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    frage << QStringList{QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()).toString(QUrl::FullyEncoded)}
          << QString();
    // Asked without waiting; a file manager that does not answer within 5 s counts as none.
    auto* waechter = new QDBusPendingCallWatcher(bus.asyncCall(frage, 5000));
    QObject::connect(waechter, &QDBusPendingCallWatcher::finished, waechter,
                     [waechter, ordner, oeffnen = m_ordnerOeffnen] {
                         if (waechter->isError())
                             oeffnen(ordner);
                         waechter->deleteLater();
                     });
}

#pragma once

#include "platform/Dateimanager.h"

#include <QDBusConnection>
#include <QUrl>

#include <functional>

/// The file manager through `org.freedesktop.FileManager1.ShowItems` on the session bus; when no
/// file manager answers, the file's folder is opened with the desktop's handler. Main thread.
class FreedesktopDateimanager : public Dateimanager
{
public:
    /// `ordnerOeffnen`: how a folder is opened when no file manager answers (the desktop's handler
    /// when empty).
    /// `bus`: where the file manager is asked (the session bus).
    explicit FreedesktopDateimanager(std::function<void(const QUrl&)> ordnerOeffnen = {},
                                     QDBusConnection bus = QDBusConnection::sessionBus());

    void zeigen(const QString& datei) override;

private:
    std::function<void(const QUrl&)> m_ordnerOeffnen;
    QDBusConnection m_bus;
};

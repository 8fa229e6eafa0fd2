#include "platform/linux/GioAnwendungsstarter.h"

#include "platform/linux/X11Vordergrund.h"

#include <QFileInfo>
#include <QProcess>

bool GioAnwendungsstarter::starten(const QStringList& eintraege)
{
    const QStringList ordner = xdgDatenOrdner();
    for (const QString& eintrag : eintraege) {
        for (const QString& o : ordner) {
            const QString pfad = o + QStringLiteral("/applications/") + eintrag;
            if (!QFileInfo(pfad).isFile())
                continue;
            return QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), pfad});
        }
    }
    return false;
}

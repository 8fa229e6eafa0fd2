#include "hub/insights/AppSymbolBilder.h"

#include "platform/linux/XdgAnwendungssymbol.h"

#include <QQmlEngine>
#include <QUrl>

using namespace Qt::StringLiterals;

AppSymbolBilder::AppSymbolBilder(std::shared_ptr<const Anwendungssymbol> quelle)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_quelle(std::move(quelle))
{
}

QPixmap AppSymbolBilder::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QSize groesse = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(64, 64);
    const QString anwendung = QUrl::fromPercentEncoding(id.toUtf8());
    QPixmap bild;
    {
        const QMutexLocker sperre(&m_sperre);
        const auto it = m_gefunden.constFind(anwendung);
        const QIcon symbol = it != m_gefunden.cend() ? *it : *m_gefunden.insert(anwendung, m_quelle->symbol(anwendung));
        if (!symbol.isNull())
            bild = symbol.pixmap(groesse);
    }
    if (bild.isNull()) {
        // No icon: one transparent point, which the row takes for "draw the placeholder" (an empty
        // answer would put a warning on the terminal for every such row).
        bild = QPixmap(1, 1);
        bild.fill(Qt::transparent);
    }
    if (size)
        *size = bild.size();
    return bild;
}

void AppSymbolBilder::anmelden(QQmlEngine& motor)
{
    if (motor.imageProvider(u"app"_s))
        return;
    motor.addImageProvider(u"app"_s, new AppSymbolBilder(std::make_shared<XdgAnwendungssymbol>()));
}

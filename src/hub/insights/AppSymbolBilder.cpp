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
    const QIcon symbol = m_quelle->symbol(QUrl::fromPercentEncoding(id.toUtf8()));
    QPixmap bild = symbol.isNull() ? QPixmap() : symbol.pixmap(groesse);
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

#pragma once

#include "platform/Anwendungssymbol.h"

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

#include <memory>

class QQmlEngine;

/// "image://app/<id>": the icon of the application with that id, as the rows of the history show
/// it; a transparent image of one point (the view draws its placeholder) when there is none. Each
/// id is looked up once per run of the program.
class AppSymbolBilder : public QQuickImageProvider
{
public:
    explicit AppSymbolBilder(std::shared_ptr<const Anwendungssymbol> quelle);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Gives `motor` the provider "app" over the desktop's icons, unless it has one already.
    static void anmelden(QQmlEngine& motor);

private:
    std::shared_ptr<const Anwendungssymbol> m_quelle;
    QMutex m_sperre;
    QHash<QString, QIcon> m_gefunden;
};

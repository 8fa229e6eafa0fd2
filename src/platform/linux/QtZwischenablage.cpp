#include "platform/linux/QtZwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

Zwischenablage::Inhalt leseAufDemHauptthread()
{
    Zwischenablage::Inhalt inhalt;
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (!daten)
        return inhalt;
    inhalt.geheim = daten->data(u"x-kde-passwordManagerHint"_s).trimmed() == "secret";
    if (daten->hasText())
        inhalt.text = daten->text();
    return inhalt;
}

} // namespace

Zwischenablage::Inhalt QtZwischenablage::lesen() const
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return {};
    if (QThread::currentThread() == app->thread())
        return leseAufDemHauptthread();
    Inhalt inhalt;
    QMetaObject::invokeMethod(
        app, [&inhalt] { inhalt = leseAufDemHauptthread(); }, Qt::BlockingQueuedConnection);
    return inhalt;
}

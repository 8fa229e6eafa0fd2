#include "platform/linux/QtZwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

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

/// Changes of the clipboard since the first use: Qt reports every new owner of the selection,
/// ourselves included.
std::atomic<qint64> zaehler = 0;

void zaehleAenderungen()
{
    static const bool verbunden = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, QGuiApplication::clipboard(),
                         [](QClipboard::Mode mode) {
                             if (mode == QClipboard::Clipboard)
                                 ++zaehler;
                         });
        return true;
    }();
    (void)verbunden;
}

} // namespace

QtZwischenablage::QtZwischenablage()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        zaehleAenderungen();
}

void QtZwischenablage::schreiben(const QString& text)
{
    zaehleAenderungen();
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

qint64 QtZwischenablage::aenderungen() const
{
    return zaehler.load();
}

Zwischenablage::Inhalt QtZwischenablage::lesen() const
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return {};
    if (QThread::currentThread() == app->thread())
        return leseAufDemHauptthread();
    // From another thread: the main thread reads. Should it not answer in time (it may be waiting
    // for this very thread), the clipboard counts as empty and secret rather than blocking for ever.
    struct Antwort {
        QSemaphore fertig;
        Inhalt inhalt;
    };
    auto antwort = std::make_shared<Antwort>();
    QMetaObject::invokeMethod(
        app,
        [antwort] {
            antwort->inhalt = leseAufDemHauptthread();
            antwort->fertig.release();
        },
        Qt::QueuedConnection);
    if (!antwort->fertig.tryAcquire(1, 2000))
        return {std::nullopt, true};
    return antwort->inhalt;
}

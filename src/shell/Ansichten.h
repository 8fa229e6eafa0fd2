#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class QQmlEngine;
class QQuickItem;
class QObject;

/// The program's views: one QML engine for every overlay and window, with the shell's module, the
/// Basic controls and the symbols' font. Main thread.
namespace Ansichten {

/// The shared engine, made on first use.
QQmlEngine& motor();

/// A new instance of the view `name` of the module `modul` ("Shell" for Velmora.Shell, "Hub" for
/// Velmora.Hub), with its required and other initial properties set; null, with the reason on
/// stderr, when it fails.
QQuickItem* erzeuge(const QString& name, const QVariantMap& eigenschaften = {}, QObject* eltern = nullptr,
                    const QString& modul = QStringLiteral("Shell"));

/// Calls `tat` whenever `sender` emits its argument-less `signal` (a QML view's signal, given as
/// with SIGNAL()), while `sender` lives.
void beiSignal(QObject* sender, const char* signal, std::function<void()> tat);

/// Lets every positioner and layout below `item` compute its size now, children before their
/// parents, as the first frame would: a view's own size is needed before it is shown.
void poliere(QQuickItem* item);

} // namespace Ansichten

#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Tooltips of the overlays as windows of their own: an overlay panel is barely larger than its
/// content, so a tooltip drawn inside it would be cut off. Stateless.
class Kurzhilfe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Shows `text` just below `item`, horizontally at the pointer.
    Q_INVOKABLE void zeige(QQuickItem* item, const QString& text) const;
    /// Hides the tooltip shown last.
    Q_INVOKABLE void verberge() const;
};

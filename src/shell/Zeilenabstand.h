#pragma once

#include <QObject>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

/// Extra space between the lines of a selectable text (a `TextEdit`, which has no line height of
/// its own). Stateless.
class Zeilenabstand : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Adds `punkte` below every line of the text in `dokument`. Setting the text anew removes it,
    /// so it is set again after every change of the text.
    Q_INVOKABLE void setze(QQuickTextDocument* dokument, qreal punkte) const;
};

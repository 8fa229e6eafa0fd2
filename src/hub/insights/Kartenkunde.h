#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// What the share stamp draws, for QML: its angle now and the characters of its ring.
class Kartenkunde : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Kartenkunde(QObject* parent = nullptr);

    /// The stamp's angle at this moment, in degrees (one turn in 20 seconds).
    Q_INVOKABLE double stempelWinkel() const;
    /// The characters of `text` as the user sees them, each an object with `zeichen` and `winkel`.
    Q_INVOKABLE QVariantList rundText(const QString& text) const;
};

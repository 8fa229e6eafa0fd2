#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The user-defaults switches the pill and the idle bar read, followed as they change.
class PillVorgaben : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool macher READ macher NOTIFY geaendert)
    Q_PROPERTY(bool zettelInLeiste READ zettelInLeiste NOTIFY geaendert)

public:
    explicit PillVorgaben(QObject* parent = nullptr);

    /// "extra.macher": the recording row credits the product.
    bool macher() const;
    /// "zettel.inLeiste": the idle bar offers the scratch notes.
    bool zettelInLeiste() const;

Q_SIGNALS:
    void geaendert();
};

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The style page's fixed tables as the view reads them. It reads and writes no key itself: the
/// page follows each key through the kit's `Vorgabe`.
class StilModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    /// The clean-up switches in their order: titel, sub, schluessel.
    Q_PROPERTY(QVariantList schalter READ schalter CONSTANT)
    Q_PROPERTY(int aufraeumenTab READ aufraeumenTab CONSTANT)

public:
    using QObject::QObject;

    QStringList tabs() const;
    QVariantList schalter() const;
    int aufraeumenTab() const;

    Q_INVOKABLE QString schluessel(int tab) const;
    Q_INVOKABLE QString bannerSatz(int tab) const;
    Q_INVOKABLE QStringList bannerApps(int tab) const;
    /// Card `index` of `tab`: name, beschreibung, fuellung, weisserBuchstabe, beispiel.
    Q_INVOKABLE QVariantMap karte(int tab, int index) const;
};

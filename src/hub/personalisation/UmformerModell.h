#pragma once

#include "core/DataStore.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The transformers page over the store's rules: the cards, "Standard anlegen", the flip of one
/// rule, and the sheet's "Sichern" and "Löschen". Every action is one assignment of the whole list
/// (the built-ins: one per added rule). Main thread.
class UmformerModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged)
    /// One map per rule, in stored order: id, title, instruction, enabled, kuerzel ("Alt+1" … or empty).
    Q_PROPERTY(QVariantList karten READ karten NOTIFY kartenChanged)

public:
    using QObject::QObject;

    DataStore* store() const { return m_store; }
    void setStore(DataStore* store);
    QVariantList karten() const;

    Q_INVOKABLE void standardAnlegen();
    Q_INVOKABLE void umschalten(const QString& id);
    /// The sheet's "Sichern" for `regel` (a card's map, or null for a new rule):
    /// {"schliessen": bool, "hinweis": text}.
    Q_INVOKABLE QVariantMap sichern(const QVariant& regel, const QString& titel, const QString& anweisung);
    Q_INVOKABLE void loeschen(const QString& id);

Q_SIGNALS:
    void storeChanged();
    void kartenChanged();

private:
    QPointer<DataStore> m_store;
};

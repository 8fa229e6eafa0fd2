#pragma once

#include "hub/personalisation/AuswahlModell.h"

#include <QVariantList>
#include <QVariantMap>

/// The dictionary page over the store's dictionary: the rows as shown, the intro card's chips, the
/// selection and the entry sheet's "Sichern". Every action is one assignment of the whole list.
class WoerterbuchModell : public AuswahlModell
{
    Q_OBJECT
    QML_ELEMENT
    /// One map per entry, in stored order: id, wrong, correct, isTypo, and as shown: paar, links, rechts.
    Q_PROPERTY(QVariantList eintraege READ eintraege NOTIFY listeChanged)
    /// How many entries there are (cheaper to follow than the list).
    Q_PROPERTY(int anzahl READ anzahl NOTIFY listeChanged)
    /// The texts of the first five entries, for the intro card.
    Q_PROPERTY(QStringList chips READ chips NOTIFY listeChanged)

public:
    using AuswahlModell::AuswahlModell;

    QVariantList eintraege() const;
    QStringList chips() const;
    int anzahl() const { return store() ? int(store()->dictionary().size()) : 0; }

    /// The entry sheet's "Sichern" for `eintrag` (a row's map, or null for a new entry):
    /// {"schliessen": bool, "hinweis": text}.
    Q_INVOKABLE QVariantMap sichern(const QVariant& eintrag, const QString& falsch, const QString& richtig);

protected:
    void schreibeOhne(DataStore& store, const QList<QUuid>& ids) override;
    void verbinde(DataStore& store) override;
};

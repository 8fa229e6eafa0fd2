#pragma once

#include "hub/personalisation/AuswahlModell.h"

#include <QVariantList>
#include <QVariantMap>

/// The snippets page over the store's snippets: the rows, the selection and the snippet sheet's
/// "Sichern". Every action is one assignment of the whole list.
class BausteineModell : public AuswahlModell
{
    Q_OBJECT
    QML_ELEMENT
    /// One map per snippet, in stored order: id, trigger, content, and `zeile`, the content on one line.
    Q_PROPERTY(QVariantList bausteine READ bausteine NOTIFY listeChanged)
    /// How many snippets there are (cheaper to follow than the list).
    Q_PROPERTY(int anzahl READ anzahl NOTIFY listeChanged)

public:
    using AuswahlModell::AuswahlModell;

    QVariantList bausteine() const;
    int anzahl() const { return store() ? int(store()->snippets().size()) : 0; }

    /// The snippet sheet's "Sichern" for `baustein` (a row's map, or null for a new snippet):
    /// {"schliessen": bool, "hinweis": text}.
    Q_INVOKABLE QVariantMap sichern(const QVariant& baustein, const QString& ausloeser, const QString& inhalt);

protected:
    void schreibeOhne(DataStore& store, const QList<QUuid>& ids) override;
    void verbinde(DataStore& store) override;
};

#include "hub/personalisation/BausteineModell.h"

#include "hub/personalisation/BausteinRegeln.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<Snippet> alsBaustein(const QVariant& wert)
{
    const QVariantMap karte = wert.toMap();
    if (karte.isEmpty())
        return std::nullopt;
    return Snippet{QUuid::fromString(karte.value(u"id"_s).toString()), karte.value(u"trigger"_s).toString(),
                   karte.value(u"content"_s).toString()};
}

} // namespace

QVariantList BausteineModell::bausteine() const
{
    QVariantList zeilen;
    if (!store())
        return zeilen;
    for (const Snippet& baustein : store()->snippets()) {
        zeilen.append(QVariantMap{{u"id"_s, text(baustein.id)},
                                  {u"trigger"_s, baustein.trigger},
                                  {u"content"_s, baustein.content},
                                  {u"zeile"_s, BausteinRegeln::einzeilig(baustein.content)}});
    }
    return zeilen;
}

QVariantMap BausteineModell::sichern(const QVariant& baustein, const QString& ausloeser, const QString& inhalt)
{
    if (!store())
        return {};
    return ausfuehren(BausteinRegeln::sichern(store()->snippets(), alsBaustein(baustein), ausloeser, inhalt),
                      [this](QList<Snippet> liste) { store()->setSnippets(std::move(liste)); });
}

void BausteineModell::schreibeOhne(DataStore& store, const QList<QUuid>& ids)
{
    store.setSnippets(Auswahl::ohne(store.snippets(), ids));
}

void BausteineModell::verbinde(DataStore& store)
{
    connect(&store, &DataStore::snippetsChanged, this, &AuswahlModell::listeChanged);
}

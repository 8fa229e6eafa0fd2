#include "hub/personalisation/WoerterbuchModell.h"

#include "hub/personalisation/WortRegeln.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<DictEntry> alsEintrag(const QVariant& wert)
{
    const QVariantMap karte = wert.toMap();
    if (karte.isEmpty())
        return std::nullopt;
    return DictEntry{QUuid::fromString(karte.value(u"id"_s).toString()), karte.value(u"wrong"_s).toString(),
                     karte.value(u"correct"_s).toString(), karte.value(u"isTypo"_s).toBool()};
}

} // namespace

QVariantList WoerterbuchModell::eintraege() const
{
    QVariantList zeilen;
    if (!store())
        return zeilen;
    for (const DictEntry& eintrag : store()->dictionary()) {
        const WortRegeln::Anzeige anzeige = WortRegeln::anzeige(eintrag);
        zeilen.append(QVariantMap{{u"id"_s, text(eintrag.id)},
                                  {u"wrong"_s, eintrag.wrong},
                                  {u"correct"_s, eintrag.correct},
                                  {u"isTypo"_s, eintrag.isTypo},
                                  {u"paar"_s, anzeige.paar},
                                  {u"links"_s, anzeige.links},
                                  {u"rechts"_s, anzeige.rechts}});
    }
    return zeilen;
}

QStringList WoerterbuchModell::chips() const
{
    return store() ? WortRegeln::chips(store()->dictionary()) : QStringList();
}

QVariantMap WoerterbuchModell::sichern(const QVariant& eintrag, const QString& falsch, const QString& richtig)
{
    if (!store())
        return {};
    return ausfuehren(WortRegeln::sichern(store()->dictionary(), alsEintrag(eintrag), falsch, richtig),
                      [this](QList<DictEntry> liste) { store()->setDictionary(std::move(liste)); });
}

void WoerterbuchModell::schreibeOhne(DataStore& store, const QList<QUuid>& ids)
{
    store.setDictionary(Auswahl::ohne(store.dictionary(), ids));
}

void WoerterbuchModell::verbinde(DataStore& store)
{
    connect(&store, &DataStore::dictionaryChanged, this, &AuswahlModell::listeChanged);
}

#include "hub/personalisation/UmformerModell.h"

#include "hub/personalisation/AuswahlModell.h"
#include "hub/personalisation/UmformerRegeln.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<Rule> alsRegel(const QVariant& wert)
{
    const QVariantMap karte = wert.toMap();
    if (karte.isEmpty())
        return std::nullopt;
    return Rule{QUuid::fromString(karte.value(u"id"_s).toString()), karte.value(u"title"_s).toString(),
                karte.value(u"instruction"_s).toString(), karte.value(u"enabled"_s).toBool()};
}

} // namespace

void UmformerModell::setStore(DataStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        connect(m_store, &DataStore::rulesChanged, this, &UmformerModell::kartenChanged);
    Q_EMIT storeChanged();
    Q_EMIT kartenChanged();
}

QVariantList UmformerModell::karten() const
{
    QVariantList karten;
    if (!m_store)
        return karten;
    const QList<Rule>& regeln = m_store->rules();
    for (qsizetype i = 0; i < regeln.size(); ++i) {
        const Rule& regel = regeln.at(i);
        karten.append(QVariantMap{{u"id"_s, AuswahlModell::text(regel.id)},
                                  {u"title"_s, regel.title},
                                  {u"instruction"_s, regel.instruction},
                                  {u"enabled"_s, regel.enabled},
                                  {u"kuerzel"_s, UmformerRegeln::kuerzel(i)}});
    }
    return karten;
}

void UmformerModell::standardAnlegen()
{
    if (!m_store)
        return;
    for (QList<Rule>& schritt : UmformerRegeln::standardAnlegen(m_store->rules()))
        m_store->setRules(std::move(schritt));
}

void UmformerModell::umschalten(const QString& id)
{
    if (!m_store)
        return;
    if (auto liste = UmformerRegeln::umschalten(m_store->rules(), QUuid::fromString(id)))
        m_store->setRules(std::move(*liste));
}

QVariantMap UmformerModell::sichern(const QVariant& regel, const QString& titel, const QString& anweisung)
{
    if (!m_store)
        return {};
    return ausfuehren(UmformerRegeln::sichern(m_store->rules(), alsRegel(regel), titel, anweisung),
                      [this](QList<Rule> liste) { m_store->setRules(std::move(liste)); });
}

void UmformerModell::loeschen(const QString& id)
{
    if (m_store)
        m_store->setRules(UmformerRegeln::loeschen(m_store->rules(), QUuid::fromString(id)));
}

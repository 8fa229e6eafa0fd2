#include "hub/personalisation/AuswahlModell.h"

void AuswahlModell::setStore(DataStore* store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store)
        verbinde(*m_store);
    Q_EMIT storeChanged();
    Q_EMIT listeChanged();
}

QStringList AuswahlModell::auswahlTexte() const
{
    QStringList texte;
    for (const QUuid& id : m_auswahl.ids())
        texte.append(text(id));
    return texte;
}

void AuswahlModell::waehlen(const QString& id)
{
    m_auswahl.umschalten(QUuid::fromString(id));
    Q_EMIT auswahlChanged();
}

void AuswahlModell::loeschen(const QString& id)
{
    const QUuid kennung = QUuid::fromString(id);
    if (m_store)
        schreibeOhne(*m_store, {kennung});
    if (m_auswahl.enthaelt(kennung)) {
        m_auswahl.entfernen(kennung);
        Q_EMIT auswahlChanged();
    }
}

void AuswahlModell::loescheAuswahl()
{
    if (m_auswahl.leer())
        return;
    if (m_store)
        schreibeOhne(*m_store, m_auswahl.ids());
    m_auswahl.leeren();
    Q_EMIT auswahlChanged();
}

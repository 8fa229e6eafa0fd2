#pragma once

#include <QList>
#include <QString>
#include <QUuid>

/// The entries a list page has chosen for deletion, by id, in the order they were chosen. The
/// dictionary and the snippets page share it.
class Auswahl
{
public:
    /// Takes the id out when it is chosen, else adds it.
    void umschalten(const QUuid& id);
    /// Takes the id out; an id not chosen changes nothing.
    void entfernen(const QUuid& id);
    void leeren() { m_ids.clear(); }

    bool enthaelt(const QUuid& id) const { return m_ids.contains(id); }
    bool leer() const { return m_ids.isEmpty(); }
    const QList<QUuid>& ids() const { return m_ids; }

    /// The bulk-delete button's label: "1 löschen", otherwise the count followed by " löschen".
    QString beschriftung() const;

    /// The list without every element whose id is in `ids`, the rest in their order.
    template <typename T>
    static QList<T> ohne(const QList<T>& liste, const QList<QUuid>& ids)
    {
        QList<T> rest;
        rest.reserve(liste.size());
        for (const T& element : liste) {
            if (!ids.contains(element.id))
                rest.append(element);
        }
        return rest;
    }

private:
    QList<QUuid> m_ids;
};

#pragma once

#include "core/DataStore.h"
#include "hub/personalisation/Auswahl.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// What the dictionary and the snippets page share: their store, the selection for the bulk
/// delete and the two deletions. Ids reach the views as text. Main thread.
class AuswahlModell : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged)
    /// The chosen ids, in the order they were chosen.
    Q_PROPERTY(QStringList auswahl READ auswahlTexte NOTIFY auswahlChanged)
    /// The bulk-delete button's label.
    Q_PROPERTY(QString beschriftung READ beschriftung NOTIFY auswahlChanged)

public:
    using QObject::QObject;

    DataStore* store() const { return m_store; }
    void setStore(DataStore* store);

    QStringList auswahlTexte() const;
    QString beschriftung() const { return m_auswahl.beschriftung(); }

    /// Chooses the entry, or takes it out of the choice.
    Q_INVOKABLE void waehlen(const QString& id);
    /// Deletes the entry in one write and takes it out of the choice.
    Q_INVOKABLE void loeschen(const QString& id);
    /// Deletes every chosen entry in one write (ids of no entry skipped), then empties the choice.
    Q_INVOKABLE void loescheAuswahl();

    /// An id as the views carry it.
    static QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

Q_SIGNALS:
    void storeChanged();
    void auswahlChanged();
    /// The store's list changed.
    void listeChanged();

protected:
    /// Assigns the store's list without the entries of these ids, in one write.
    virtual void schreibeOhne(DataStore& store, const QList<QUuid>& ids) = 0;
    /// Sends `listeChanged` whenever the store's list changes.
    virtual void verbinde(DataStore& store) = 0;

private:
    QPointer<DataStore> m_store;
    Auswahl m_auswahl;
};

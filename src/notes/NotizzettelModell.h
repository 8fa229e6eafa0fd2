#pragma once

#include "core/NotizStore.h"
#include "notes/ZettelModell.h"

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// What the scratch-notes page shows of the notes store: the scratch notes in the store's order
/// (`zettel`: each an object with `id`, `titel` and `datum`), and the page's actions. Main thread.
class NotizzettelModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotizStore* ablage READ ablage WRITE setAblage NOTIFY ablageChanged)
    Q_PROPERTY(QVariantList zettel READ zettel NOTIFY listeChanged)
    /// No scratch note to list, once the notes are read (until then the page says nothing).
    Q_PROPERTY(bool leer READ leer NOTIFY listeChanged)

public:
    explicit NotizzettelModell(QObject* parent = nullptr);

    NotizStore* ablage() const { return m_ablage; }
    void setAblage(NotizStore* ablage);
    QVariantList zettel() const { return m_zettel; }
    bool leer() const;
    /// The zone the dates are shown in (the user's own unless a test sets another).
    void setZone(const QTimeZone& zone);

    /// "Neue Notiz beginnen": an empty scratch note, saved now and listed first; its id.
    Q_INVOKABLE QString neu();
    /// Removes the note at once.
    Q_INVOKABLE void loeschen(const QString& id);
    /// The model of an editor sheet for the note (kept until the next sheet or the page goes).
    Q_INVOKABLE ZettelModell* blatt(const QString& id);
    /// The sheet closed: its model saves (once) when it was still shown.
    Q_INVOKABLE void blattFreigeben(QObject* blatt);

Q_SIGNALS:
    void ablageChanged();
    void listeChanged();

private:
    void veroeffentlichen();

    QPointer<NotizStore> m_ablage;
    QVariantList m_zettel;
    QTimeZone m_zone;
    QPointer<ZettelModell> m_blatt;
};

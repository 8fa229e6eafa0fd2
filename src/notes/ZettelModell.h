#pragma once

#include "core/Notiz.h"

#include "core/NotizStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Sichtwache;

/// The scratch-note editor's state: its own working copy of the note, taken from the store once,
/// and the save rule that writes it back (or removes an empty note) each time the editor leaves
/// the screen. Nothing is saved while the user types. Main thread.
class ZettelModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor's host")
    Q_PROPERTY(QString titel READ titel WRITE setTitel NOTIFY notizChanged)
    Q_PROPERTY(QString gedanken READ gedanken WRITE setGedanken NOTIFY notizChanged)

public:
    /// The editor of the stored note `id`, copied once now.
    ZettelModell(const QUuid& id, NotizStore* ablage, QObject* parent = nullptr);
    /// Saves when the view is still shown.
    ~ZettelModell() override;

    const Notiz& kopie() const { return m_notiz; }
    QString titel() const { return m_notiz.titel; }
    void setTitel(const QString& titel);
    QString gedanken() const { return m_notiz.gedanken; }
    void setGedanken(const QString& gedanken);

    /// The save rule: the working copy into the store, or the note removed when left empty. A
    /// note the user deleted meanwhile stays deleted; one that another editor removed as empty is
    /// stored again with this copy.
    Q_INVOKABLE void sichern();
    /// The view is on the screen / left it (saves once per leaving).
    Q_INVOKABLE void gezeigt();
    Q_INVOKABLE void verlassen();

Q_SIGNALS:
    void notizChanged();

private:
    QPointer<NotizStore> m_ablage;
    Notiz m_notiz;
    std::unique_ptr<Sichtwache> m_wache;
};

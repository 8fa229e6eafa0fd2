#pragma once

#include "core/DataStore.h"
#include "core/Statistik.h"
#include "hub/Kopfzeile.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class UserDefaults;

/// What the hub's header buttons show: the notification list, the bell's badge, the avatar's
/// initials and the account menu's texts. Computed afresh from the data store, the user defaults
/// and the sign-in state whenever the store or one of the header's keys changes, and when the view
/// asks (`auffrischen`, as a popover opens). One computation serves the rows and the badge alike.
/// The history's figures are running sums, changed entry by entry as the store tells: a new
/// dictation costs no walk over the whole history, also while the hub is hidden. Main thread.
class HubKopf : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The shared data store (`app.store`).
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// The notifications in order, each an object with `symbol` and `text`.
    Q_PROPERTY(QVariantList meldungen READ meldungen NOTIFY geaendert)
    /// The bell's badge: entries beyond those seen; shown only above 0.
    Q_PROPERTY(int ungesehen READ ungesehen NOTIFY geaendert)
    Q_PROPERTY(QString initialen READ initialen NOTIFY geaendert)
    /// The account menu's title and subtitle.
    Q_PROPERTY(QString titel READ titel NOTIFY geaendert)
    Q_PROPERTY(QString untertitel READ untertitel NOTIFY geaendert)
    /// Whether the user is signed in; the menu offers "Abmelden" only then.
    Q_PROPERTY(bool angemeldet READ angemeldet NOTIFY geaendert)
    /// Why the last sign-out failed, in German; empty when it succeeded or none was asked for.
    Q_PROPERTY(QString abmeldeFehler READ abmeldeFehler NOTIFY abmeldeFehlerChanged)

public:
    explicit HubKopf(QObject* parent = nullptr);
    /// On another user-defaults store than the program's one (tests).
    explicit HubKopf(UserDefaults* defaults, QObject* parent = nullptr);
    ~HubKopf() override;

    DataStore* store() const { return m_store; }
    void setStore(DataStore* store);

    QVariantList meldungen() const;
    const QList<Kopfzeile::Meldung>& meldungsliste() const { return m_meldungen; }
    int ungesehen() const { return m_ungesehen; }
    QString initialen() const { return m_initialen; }
    QString titel() const { return m_titel; }
    QString untertitel() const { return m_untertitel; }
    bool angemeldet() const { return m_angemeldet; }
    QString abmeldeFehler() const { return m_abmeldeFehler; }

    /// Where "now" and the user's time zone come from, for the streak (tests fix them).
    void setUhr(std::function<QDateTime()> uhr, QTimeZone zone);

    /// Computes everything again: the switches, "kontoEmail" and the sign-in state are read anew.
    Q_INVOKABLE void auffrischen();
    /// The notification list came on screen: its current number of entries counts as seen
    /// ("glocke.gesehen").
    Q_INVOKABLE void gesehenMerken();
    /// Signs out on this computer. When it ends, `abgemeldet` tells the error sentence (empty on
    /// success) and the texts follow the sign-in state as it then is.
    Q_INVOKABLE void abmelden();

Q_SIGNALS:
    void storeChanged();
    void geaendert();
    void abmeldeFehlerChanged();
    /// A sign-out asked for by `abmelden` has ended; `fehler` is empty when it succeeded.
    void abgemeldet(const QString& fehler);

private:
    // Signs out and reports; takes its arguments by value, as it may outlive the object.
    static QCoro::Task<void> abmeldenAblauf(QPointer<HubKopf> selbst);

    // The history's figures read anew from the whole history.
    void verlaufLesen();

    UserDefaults* m_defaults;
    QPointer<DataStore> m_store;
    std::function<QDateTime()> m_uhr;
    QTimeZone m_zone;
    Statistik::Bilanz m_verlauf;

    QList<Kopfzeile::Meldung> m_meldungen;
    int m_ungesehen = 0;
    QString m_initialen;
    QString m_titel;
    QString m_untertitel;
    bool m_angemeldet = false;
    QString m_abmeldeFehler;
};

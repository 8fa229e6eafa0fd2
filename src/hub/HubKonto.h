#pragma once

#include "core/Abbruch.h"
#include "service/Kontostand.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The hub's account record and the sidebar's plan badge. The hub loads the record each time its
/// window shows and cancels the load when it hides; a load that fails or is cancelled keeps the
/// record of an earlier one and says nothing. Signing in or out elsewhere changes nothing until the
/// next load. Also the sidebar's links to the service's web pages. Main thread.
class HubKonto : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "Frei" without a record, else the record's plan name ("Pro", "Team", "Enterprise", "Frei").
    Q_PROPERTY(QString abzeichen READ abzeichen NOTIFY kontoChanged)
    /// Whether a record was loaded in this run.
    Q_PROPERTY(bool hatKonto READ hatKonto NOTIFY kontoChanged)
    /// Whether a load is under way.
    Q_PROPERTY(bool laedt READ laedt NOTIFY laedtChanged)

public:
    explicit HubKonto(QObject* parent = nullptr);
    ~HubKonto() override;

    /// The badge of a record, or of none.
    static QString abzeichenVon(const std::optional<VelmoraAPI::Kontostand>& konto);

    QString abzeichen() const { return abzeichenVon(m_konto); }
    bool hatKonto() const { return m_konto.has_value(); }
    const std::optional<VelmoraAPI::Kontostand>& konto() const { return m_konto; }
    bool laedt() const { return m_laedt; }

    /// Loads the record when the user is signed in (once the keychain was read); without a
    /// sign-in nothing is asked. A load still under way gives way to the new one.
    Q_INVOKABLE void laden();
    /// Cancels the load under way, if any.
    Q_INVOKABLE void abbrechen();

    /// A page of the service's web site: "/team", "/affiliate", or "" for the home page. Empty when
    /// the installation names no usable address.
    Q_INVOKABLE QUrl webSeite(const QString& pfad) const;
    /// Opens that page in the default browser; false, opening nothing, without a usable address.
    Q_INVOKABLE bool oeffneWebSeite(const QString& pfad) const;

Q_SIGNALS:
    void kontoChanged();
    void laedtChanged();

private:
    // Awaits the record; takes its arguments by value, as it may outlive the object.
    static QCoro::Task<void> holen(QPointer<HubKonto> selbst, quint64 ladung, Abbruch abbruch);
    void setLaedt(bool laedt);

    std::optional<VelmoraAPI::Kontostand> m_konto;
    Abbruch m_abbruch;
    quint64 m_ladung = 0; // counts the loads: only the newest one reports
    bool m_laedt = false;
};

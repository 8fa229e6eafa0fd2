#pragma once

#include "service/Kontostand.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The account record of one visit of the team or plans page: loaded at most once, and only while
/// the user is signed in; a failed load may be tried again. With what the two pages show of it.
/// Main thread.
class KontoLader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY zustandChanged)
    Q_PROPERTY(QString fehler READ fehler NOTIFY zustandChanged)
    /// Whether a record was loaded.
    Q_PROPERTY(bool hatStand READ hatStand NOTIFY zustandChanged)
    /// Whether the user is signed in, as of the last look (the page's start and each `hole()`).
    Q_PROPERTY(bool angemeldet READ angemeldet NOTIFY zustandChanged)
    /// The record's plan name ("Frei" without a record), whether it may dictate, and the usage.
    Q_PROPERTY(QString tarifName READ tarifName NOTIFY zustandChanged)
    Q_PROPERTY(bool erlaubt READ erlaubt NOTIFY zustandChanged)
    Q_PROPERTY(bool zeigtNutzung READ zeigtNutzung NOTIFY zustandChanged)
    Q_PROPERTY(double anteil READ anteil NOTIFY zustandChanged)
    Q_PROPERTY(bool kritisch READ kritisch NOTIFY zustandChanged)
    Q_PROPERTY(QString nutzungsZeile READ nutzungsZeile NOTIFY zustandChanged)
    /// The plan column marked current: 0, 1, 2, or -1 for none.
    Q_PROPERTY(int aktuelleSpalte READ aktuelleSpalte NOTIFY zustandChanged)
    /// The teams: objects with `id`, `name` and `hinweis` (role and plan).
    Q_PROPERTY(QVariantList teams READ teams NOTIFY zustandChanged)

public:
    explicit KontoLader(QObject* parent = nullptr);

    bool laeuft() const { return m_laeuft; }
    QString fehler() const { return m_fehler; }
    bool hatStand() const { return m_stand.has_value(); }
    const std::optional<VelmoraAPI::Kontostand>& stand() const { return m_stand; }
    bool angemeldet() const { return m_angemeldet; }
    QString tarifName() const;
    bool erlaubt() const;
    bool zeigtNutzung() const;
    double anteil() const;
    bool kritisch() const;
    QString nutzungsZeile() const;
    int aktuelleSpalte() const;
    QVariantList teams() const;

    /// Loads the record unless one is loaded or loading, or the user is signed out.
    Q_INVOKABLE void hole();
    /// Opens the service's web page at `pfad` ("/team", "/upgrade") in the default browser; false,
    /// opening nothing, when the installation names no usable address or no browser starts, which
    /// the error card then says.
    Q_INVOKABLE bool oeffne(const QString& pfad) const;

Q_SIGNALS:
    void zustandChanged();

private:
    // Takes nothing from the loader but its pointer, re-checked after every wait.
    static QCoro::Task<void> holen(QPointer<KontoLader> selbst);

    std::optional<VelmoraAPI::Kontostand> m_stand;
    bool m_laeuft = false;
    QString m_fehler;
    bool m_angemeldet = false;
};

#pragma once

#include "core/DataStore.h"
#include "core/Zeitgeber.h"
#include "hub/insights/Einblicke.h"
#include "hub/insights/Ablagebezug.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// What the insights page shows of the data store, worked out when the history or the dictionary
/// changes and just after midnight, not at every frame: the weekly sentence, its badge and columns,
/// the rhythm, where the words went, the key figures, the favourite words and the hours. Main thread.
class EinblickeModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// The weekly sentence as styled text (every value from outside escaped).
    Q_PROPERTY(QString wochensatz READ wochensatz NOTIFY geaendert)
    /// The change against the week before: an object with `text` and `minus`, or null.
    Q_PROPERTY(QVariant aenderung READ aenderung NOTIFY geaendert)
    /// Seven objects: `hoehe`, `zukunft`, `heute`, `tipp`, `kuerzel`.
    Q_PROPERTY(QVariantList saeulen READ saeulen NOTIFY geaendert)
    Q_PROPERTY(QString rhythmus READ rhythmus NOTIFY geaendert)
    /// Up to five objects: `name`, `prozent`, `anteil`.
    Q_PROPERTY(QVariantList wohin READ wohin NOTIFY geaendert)
    /// Six objects: `symbol`, `titel`, `wert`.
    Q_PROPERTY(QVariantList kennzahlen READ kennzahlen NOTIFY geaendert)
    /// Up to ten objects: `wort`, `groesse`, `fett`, `deckkraft`, `tipp`.
    Q_PROPERTY(QVariantList woerter READ woerter NOTIFY geaendert)
    /// 24 objects: `hoehe`, `aktiv`, `beschriftung`.
    Q_PROPERTY(QVariantList stunden READ stunden NOTIFY geaendert)
    /// Counts the publications; bindings over `raster` name it to follow them.
    Q_PROPERTY(int stand READ stand NOTIFY geaendert)

public:
    explicit EinblickeModell(QObject* parent = nullptr);
    /// On a clock of the test's: `jetzt` gives the wall time, `zeitgeber` schedules the midnight turn.
    EinblickeModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                    QObject* parent = nullptr);
    ~EinblickeModell() override;

    DataStore* store() const { return m_bezug.store(); }
    void setStore(DataStore* store);

    QString wochensatz() const { return m_wochensatz; }
    QVariant aenderung() const { return m_aenderung; }
    QVariantList saeulen() const { return m_saeulen; }
    QString rhythmus() const { return m_rhythmus; }
    QVariantList wohin() const { return m_wohin; }
    QVariantList kennzahlen() const { return m_kennzahlen; }
    QVariantList woerter() const { return m_woerter; }
    QVariantList stunden() const { return m_stunden; }
    int stand() const { return m_stand; }

    /// The rhythm grid for a width: as many weeks as fit, column by column, each cell an object with
    /// `schatten` (below 0: empty), `heute`, `zukunft`, `tipp`.
    Q_INVOKABLE QVariantList raster(qreal breite) const;
    /// The number of week columns in `breite`.
    Q_INVOKABLE int spalten(qreal breite) const { return Einblicke::rasterSpalten(breite); }

Q_SIGNALS:
    void storeChanged();
    void geaendert();

private:
    void veroeffentlichen();

    Ablagebezug m_bezug;

    QString m_wochensatz;
    QVariant m_aenderung;
    QVariantList m_saeulen;
    QString m_rhythmus;
    QVariantList m_wohin;
    QVariantList m_kennzahlen;
    QVariantList m_woerter;
    QVariantList m_stunden;
    int m_stand = 0;
    // What the grid needs when its width changes.
    QMap<QDate, qint64> m_jeTag;
    QDate m_montag;
    QDate m_heute;
};

#pragma once

#include "core/DataStore.h"
#include "core/Zeitgeber.h"
#include "hub/insights/Ablagebezug.h"
#include "hub/insights/Einblicke.h"
#include "hub/insights/Nachrechnung.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// What the insights page shows of the data store: the weekly sentence, its badge and columns, the
/// rhythm, where the words went, the key figures, the favourite words and the hours. Worked out when
/// the model gets its store, at once (the page's first frame shows them), and after a change of the
/// history or the dictionary and just after midnight off the main thread, from a copy of the history;
/// until the new figures come the page shows the last ones. While nothing shows the page (`aktiv`
/// false: the hub hidden) a change is only noted and worked out when it shows again. Main thread.
class EinblickeModell : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// Something shows the figures (the page, in a window on the screen).
    Q_PROPERTY(bool aktiv READ aktiv WRITE setAktiv NOTIFY aktivChanged)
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
    bool aktiv() const { return m_bezug.aktiv(); }
    void setAktiv(bool aktiv);
    /// New figures are being worked out off the main thread.
    bool rechnet() const { return m_rechnung.laeuft(); }

    QString wochensatz() const { return m_zahlen.wochensatz; }
    QVariant aenderung() const { return m_zahlen.aenderung; }
    QVariantList saeulen() const { return m_zahlen.saeulen; }
    QString rhythmus() const { return m_zahlen.rhythmus; }
    QVariantList wohin() const { return m_zahlen.wohin; }
    QVariantList kennzahlen() const { return m_zahlen.kennzahlen; }
    QVariantList woerter() const { return m_zahlen.woerter; }
    QVariantList stunden() const { return m_zahlen.stunden; }
    int stand() const { return m_stand; }

    /// The rhythm grid for a width: as many weeks as fit, column by column, each cell an object with
    /// `schatten` (below 0: empty), `heute`, `zukunft`, `tipp`.
    Q_INVOKABLE QVariantList raster(qreal breite) const;
    /// The number of week columns in `breite`.
    Q_INVOKABLE int spalten(qreal breite) const { return Einblicke::rasterSpalten(breite); }

    /// Every figure, as the page reads them.
    struct Zahlen {
        QString wochensatz;
        QVariant aenderung;
        QVariantList saeulen;
        QString rhythmus;
        QVariantList wohin;
        QVariantList kennzahlen;
        QVariantList woerter;
        QVariantList stunden;
        // What the grid needs when its width changes.
        QMap<QDate, qint64> jeTag;
        QDate montag;
        QDate heute;
    };
    /// The figures of `history` at `jetzt` in `zone`, with `woerterbuch` entries in the dictionary. Pure.
    static Zahlen rechnen(const QList<HistoryItem>& history, const QDateTime& jetzt, const QTimeZone& zone,
                          qint64 woerterbuch);

    // QQmlParserStatus: the figures wait until every property of the page's model is set.
    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void storeChanged();
    void aktivChanged();
    void geaendert();

private:
    void uebernehmen(Zahlen zahlen);

    Ablagebezug m_bezug;
    Nachrechnung<Zahlen> m_rechnung;
    Zahlen m_zahlen;
    int m_stand = 0;
};

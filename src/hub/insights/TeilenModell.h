#pragma once

#include "core/DataStore.h"
#include "core/Zeitgeber.h"
#include "hub/insights/Ablagebezug.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// The figures of the six share cards, worked out when the history changes and just after
/// midnight: the highlights, the words and pages, the series, the tempo with its gauge and rank,
/// the 140 days of activity and the first four kinds of application. Main thread.
class TeilenModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// "1 Tag", "5 Tage".
    Q_PROPERTY(QString tageText READ tageText NOTIFY geaendert)
    Q_PROPERTY(qint64 serie READ serie NOTIFY geaendert)
    Q_PROPERTY(qint64 woerter READ woerter NOTIFY geaendert)
    Q_PROPERTY(qint64 seiten READ seiten NOTIFY geaendert)
    Q_PROPERTY(qint64 wortProMinute READ wortProMinute NOTIFY geaendert)
    Q_PROPERTY(qint64 gespart READ gespart NOTIFY geaendert)
    /// The gauge's filled part, 0 to 1.
    Q_PROPERTY(double anteil READ anteil NOTIFY geaendert)
    Q_PROPERTY(qint64 rang READ rang NOTIFY geaendert)
    /// 140 flags, column by column, the last one today.
    Q_PROPERTY(QVariantList tage READ tage NOTIFY geaendert)
    /// The first four category rows: `icon`, `name`, `anteil`, `anzahl`.
    Q_PROPERTY(QVariantList orte READ orte NOTIFY geaendert)
    /// The web service's host for the cards' footer; empty when the installation names none.
    Q_PROPERTY(QString host READ host CONSTANT)

public:
    explicit TeilenModell(QObject* parent = nullptr);
    TeilenModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                 QObject* parent = nullptr);
    ~TeilenModell() override;

    DataStore* store() const { return m_bezug.store(); }
    void setStore(DataStore* store);

    QString tageText() const;
    qint64 serie() const { return m_serie; }
    qint64 woerter() const { return m_woerter; }
    qint64 seiten() const;
    qint64 wortProMinute() const { return m_wpm; }
    qint64 gespart() const { return m_gespart; }
    double anteil() const;
    qint64 rang() const;
    QVariantList tage() const { return m_tage; }
    QVariantList orte() const { return m_orte; }
    QString host() const { return m_host; }

Q_SIGNALS:
    void storeChanged();
    void geaendert();

private:
    void veroeffentlichen();

    Ablagebezug m_bezug;
    QString m_host;

    qint64 m_serie = 0;
    qint64 m_woerter = 0;
    qint64 m_wpm = 0;
    qint64 m_gespart = 0;
    QVariantList m_tage;
    QVariantList m_orte;
};

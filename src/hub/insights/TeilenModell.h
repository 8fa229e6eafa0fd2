#pragma once

#include "core/DataStore.h"
#include "core/Zeitgeber.h"
#include "hub/insights/Ablagebezug.h"
#include "hub/insights/Nachrechnung.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// The figures of the six share cards: the highlights, the words and pages, the series, the tempo
/// with its gauge and rank, the 140 days of activity and the first four kinds of application. Worked
/// out at once when the model gets its store, and after a change of the history and just after
/// midnight off the main thread, from a copy of the history; while nothing shows the cards (`aktiv`
/// false) a change is only noted and worked out when they show again. Main thread.
class TeilenModell : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// Something shows the cards (the share sheet, in a window on the screen).
    Q_PROPERTY(bool aktiv READ aktiv WRITE setAktiv NOTIFY aktivChanged)
    /// "1 Tag", "5 Tage".
    Q_PROPERTY(QString tageText READ tageText NOTIFY geaendert)
    Q_PROPERTY(qint64 serie READ serie NOTIFY geaendert)
    Q_PROPERTY(qint64 woerter READ woerter NOTIFY geaendert)
    Q_PROPERTY(qint64 seiten READ seiten NOTIFY geaendert)
    /// "entspricht etwa 1 Seite Text", "… 4 Seiten Text".
    Q_PROPERTY(QString seitenText READ seitenText NOTIFY geaendert)
    Q_PROPERTY(qint64 wortProMinute READ wortProMinute NOTIFY geaendert)
    Q_PROPERTY(qint64 gespart READ gespart NOTIFY geaendert)
    /// The gauge's filled part, 0 to 1.
    Q_PROPERTY(double anteil READ anteil NOTIFY geaendert)
    Q_PROPERTY(qint64 rang READ rang NOTIFY geaendert)
    /// 140 flags, column by column, the last one today.
    Q_PROPERTY(QVariantList tage READ tage NOTIFY geaendert)
    /// The first four category rows: `icon`, `name`, `anteil`, `anzahl`, and `text`, the count with
    /// the name ("1 E-MAIL", "3 E-MAILS").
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
    bool aktiv() const { return m_bezug.aktiv(); }
    void setAktiv(bool aktiv);
    /// New figures are being worked out off the main thread.
    bool rechnet() const { return m_rechnung.laeuft(); }

    QString tageText() const;
    qint64 serie() const { return m_zahlen.serie; }
    qint64 woerter() const { return m_zahlen.woerter; }
    qint64 seiten() const;
    QString seitenText() const;
    qint64 wortProMinute() const { return m_zahlen.wpm; }
    qint64 gespart() const { return m_zahlen.gespart; }
    double anteil() const;
    qint64 rang() const;
    QVariantList tage() const { return m_zahlen.tage; }
    QVariantList orte() const { return m_zahlen.orte; }
    QString host() const { return m_host; }

    /// Every figure of the cards.
    struct Zahlen {
        qint64 serie = 0;
        qint64 woerter = 0;
        qint64 wpm = 0;
        qint64 gespart = 0;
        QVariantList tage;
        QVariantList orte;
    };
    /// The figures of `history` at `jetzt` in `zone`. Pure.
    static Zahlen rechnen(const QList<HistoryItem>& history, const QDateTime& jetzt, const QTimeZone& zone);

    // QQmlParserStatus: the figures wait until every property of the sheet's model is set.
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
    QString m_host;
    Zahlen m_zahlen;
};

#pragma once

#include "core/DataStore.h"
#include "core/Statistik.h"
#include "core/Zeitgeber.h"
#include "hub/insights/Ablagebezug.h"

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

/// What the history page shows of the data store: the three figures, and as a list one row per
/// entry, newest first, each with the header of its day (`tag`, the list's sections) and its texts
/// (`eintrag`: `id`, `text`, `app`, `zeit`, `bundleId`, and `fehlgeschlagen` for a take that gave no
/// text, whose row says what failed and whether it can be tried again); and the copy of one entry. It follows the
/// store change by change: a new entry is one row put in and added to the figures' running sums, an
/// edited text one row changed; only a history replaced whole is read again whole. At midnight the
/// rows are announced anew, so "Heute" moves on. A row's texts are made when the list asks for
/// them, so a long history costs the rows in view only. Main thread.
class DiktatModell : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(DataStore* store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    /// The three figures: each an object with `wert`, `titel` and `unter`.
    Q_PROPERTY(QVariantList kacheln READ kacheln NOTIFY geaendert)
    Q_PROPERTY(bool leer READ leer NOTIFY geaendert)

public:
    /// One figure tile.
    struct Kachel {
        QString wert;
        QString titel;
        QString unter;
        bool operator==(const Kachel&) const = default;
    };

    explicit DiktatModell(QObject* parent = nullptr);
    /// On a clock of the test's: `jetzt` gives the wall time, `zeitgeber` schedules the midnight turn.
    DiktatModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                 QObject* parent = nullptr);
    ~DiktatModell() override;

    DataStore* store() const { return m_bezug.store(); }
    void setStore(DataStore* store);
    QVariantList kacheln() const { return m_kacheln; }

    enum Rolle { EintragRolle = Qt::UserRole + 1, TagRolle };
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool leer() const { return m_zeilen.empty(); }

    /// Replaces the clipboard's content by the entry's whole `cleaned` text, as plain text only.
    Q_INVOKABLE void kopieren(const QString& id) const;

    // QQmlParserStatus: the engine gets the "image://app/" icons before the first row asks.
    void classBegin() override;
    void componentComplete() override {}

    // The page's rules, pure.
    /// Speed, time saved and words, as the tiles show them.
    static QList<Kachel> kachelnFuer(qint64 wortProMinute, qint64 woerter, std::chrono::milliseconds dauer,
                                     qint64 tageInFolge);
    /// "Heute, 16. DEZEMBER", "Gestern, 15. DEZEMBER", "3. MÄRZ".
    static QString tagKopf(QDate tag, QDate heute);
    /// The row's one line: `cleaned` with each line feed as a space.
    static QString zeilenText(const QString& cleaned);
    /// Whether the entry is a take that failed: it kept its recording but gave no text.
    static bool fehlgeschlagen(const QString& cleaned);
    /// What the row of such an entry says in place of a text: what failed (`error`, else "Nicht
    /// erkannt"), then the new try its sheet offers, or why it offers none: without the recording
    /// there is nothing to recognise again, and an agent answer is never run again.
    static QString fehlschlagText(const QString& ursache, bool agent, bool aufnahme);
    /// The application's name, "Unbekannt" when empty.
    static QString anwendung(const QString& appName);
    /// Hour and minute of `datum` in `zone`, as German writes them ("14:05").
    static QString uhrzeit(const QDateTime& datum, const QTimeZone& zone);

Q_SIGNALS:
    void storeChanged();
    void geaendert();

private:
    // The rows and figures of the whole history, read anew.
    void neu();
    void eintragVorn();
    void eintragGeaendert(qsizetype stelle, const HistoryItem& vorher);
    // Every day header changes with the day.
    void neuerTag();
    void kachelnSetzen();
    QDate heute() const;

    struct Zeile {
        /// The entry's place counted from the oldest end of the store's history, which only grows
        /// at the newest end until it is replaced whole: the store's place of an entry changes with
        /// every new one, this one does not, and tells entries of the same id and date apart.
        qsizetype folge;
        QUuid id;
        QDateTime datum;
        QDate tag; ///< the calendar day of `datum` in the zone
        QString text;
        QString app;
        QString bundleId;
        QString fehler;
        QString audioFile;
        bool agent;
    };
    Zeile zeileAus(const HistoryItem& item, qsizetype folge, QDate tag) const;
    // Row `row` of the list: the rows are kept oldest first, so a new entry is appended.
    const Zeile& zeile(int row) const { return m_zeilen[m_zeilen.size() - 1 - size_t(row)]; }

    Ablagebezug m_bezug;
    QVariantList m_kacheln;
    // By date, oldest first; entries of the same date newest last, as the list shows them newest first.
    std::vector<Zeile> m_zeilen;
    Statistik::Bilanz m_bilanz;
    QDate m_heute;
};

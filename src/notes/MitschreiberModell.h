#pragma once

#include "core/Notiz.h"
#include "core/Zeitgeber.h"
#include "notes/NotizFensterModell.h"

#include "core/NotizStore.h"
#include "meetings/Mitschreiber.h"
#include <QDateTime>
#include <QHash>

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

/// What the meeting-notes page shows of the notes store: the meeting notes that pass the search,
/// grouped by day (`gruppen`: each an object with `tag`, `name` and `eintraege`, a row being an
/// object with `id`, `titel`, `zeit`, `marke` and `loeschbar`), and the page's actions. It
/// publishes again whenever the store changes and at midnight, so "HEUTE" moves on. Main thread.
class MitschreiberModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotizStore* ablage READ ablage WRITE setAblage NOTIFY teileChanged)
    Q_PROPERTY(Mitschreiber* schreiber READ schreiber WRITE setSchreiber NOTIFY teileChanged)
    Q_PROPERTY(QString frage READ frage WRITE setFrage NOTIFY frageChanged)
    Q_PROPERTY(QVariantList gruppen READ gruppen NOTIFY listeChanged)
    /// No meeting note passes the search, once the notes are read.
    Q_PROPERTY(bool leer READ leer NOTIFY leerChanged)

public:
    explicit MitschreiberModell(QObject* parent = nullptr);
    /// On a clock of the test's: `jetzt` gives the wall time, `zeitgeber` schedules the midnight turn.
    MitschreiberModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                       QObject* parent = nullptr);
    ~MitschreiberModell() override;

    /// What a meeting-note sheet works with beyond the store and the note-taker (clipboard, save
    /// panel, ...); the shell installs it, and without it the sheet copies and exports nothing.
    static inline std::function<NotizFensterModell::Teile()> blattTeile;

    NotizStore* ablage() const { return m_ablage; }
    void setAblage(NotizStore* ablage);
    Mitschreiber* schreiber() const { return m_schreiber; }
    void setSchreiber(Mitschreiber* schreiber);
    QString frage() const { return m_frage; }
    void setFrage(const QString& frage);
    QVariantList gruppen() const { return m_gruppen; }
    /// No note to list, once the notes are read (until then the page says nothing).
    bool leer() const { return m_gruppen.isEmpty() && (!m_ablage || m_ablage->geladen()); }

    /// "Neue Notiz": an empty meeting note, saved now; its id.
    Q_INVOKABLE QString neu();
    /// "Rundgang starten": a new guided-tour note, saved now; its id.
    Q_INVOKABLE QString rundgang();
    /// Removes the note at once, unless it is the one being recorded.
    Q_INVOKABLE void loeschen(const QString& id);
    /// Whether the note may be deleted: not while the note-taker records into it.
    Q_INVOKABLE bool loeschbar(const QString& id) const;
    /// "Zusammenfassung erzeugen": the note-taker writes the note's summary.
    Q_INVOKABLE void zusammenfassen(const QString& id);
    /// The model of a sheet showing the note (kept until the next sheet or the page goes).
    Q_INVOKABLE NotizFensterModell* blatt(const QString& id);
    /// The sheet closed: its model saves (once) when it was still shown.
    Q_INVOKABLE void blattFreigeben(QObject* blatt);

Q_SIGNALS:
    void teileChanged();
    void frageChanged();
    void listeChanged();
    void leerChanged();

private:
    /// The four searched fields of a note, lower-cased, with the texts they were made from.
    struct Klein {
        Notiz quelle;
        std::array<QString, 4> felder;
    };
    const std::array<QString, 4>& kleinFuer(const Notiz& notiz);
    bool hatKlein(const Notiz& notiz) const;
    /// Lower-cases the notes ahead of the first search, one note per turn of the event loop.
    void vorbereiten();
    void vorbereitenSchritt();
    void veroeffentlichen();
    void planeMitternacht();
    std::optional<Notiz> notiz(const QString& id) const;

    std::shared_ptr<Zeitgeber> m_zeitgeber;
    std::function<QDateTime()> m_jetzt;
    QTimeZone m_zone;
    Termin m_mitternacht;
    QPointer<NotizStore> m_ablage;
    QPointer<Mitschreiber> m_schreiber;
    QString m_frage;
    QVariantList m_gruppen;
    QHash<QUuid, Klein> m_klein;
    bool m_vorbereitung = false;
    QPointer<NotizFensterModell> m_blatt;
};

#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

/// One person invited to a calendar event.
struct Teilnehmer {
    enum class Status { unbekannt, offen, zugesagt, vorlaeufig, abgelehnt };

    QString name;
    QString adresse; ///< the e-mail address, without "mailto:"
    Status status = Status::unbekannt;
    bool selbst = false; ///< the calendar's own user

    bool operator==(const Teilnehmer&) const = default;
};

/// One calendar event, or one occurrence of a recurring one. Texts come from other programs and are
/// only ever shown as plain text.
struct Kalendereintrag {
    QString id; ///< unique per occurrence within the calendars ("uid", and the occurrence's start)
    QString titel;
    std::optional<QDateTime> start;
    std::optional<QDateTime> ende;
    bool ganztaegig = false;
    bool abgesagt = false;
    QList<Teilnehmer> teilnehmer;
    QString ort;
    QString beschreibung;
    QString url;

    bool operator==(const Kalendereintrag&) const = default;
};

/// The user's calendars, read without waiting: the source keeps the events of a span of time as it
/// read them last, and reads them again in the background when asked. Main thread.
class Kalenderquelle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Kalenderquelle() override;

    /// Connects to the calendars; true when the calendar service answered.
    virtual QCoro::Task<bool> verbinden() = 0;
    /// Whether the calendar service answered at the last connection or reading.
    virtual bool erreichbar() const = 0;
    /// Reads the events from `von` to `bis` anew, in the background; `geaendert` follows when they
    /// are in. The calendars' own changes are read in the same way.
    virtual void auffrischen(const QDateTime& von, const QDateTime& bis) = 0;
    /// The events read last that overlap `von` to `bis` (an event without an end lasts no time), in
    /// the calendars' order; all-day events included.
    virtual QList<Kalendereintrag> eintraege(const QDateTime& von, const QDateTime& bis) const = 0;

    /// Whether an event with a start reaches into `von` to `bis` (its end excluded); one without an
    /// end, or ending as it starts, lasts no time and counts where it starts.
    static bool ueberlappt(const Kalendereintrag& eintrag, const QDateTime& von, const QDateTime& bis);

Q_SIGNALS:
    void geaendert();
};

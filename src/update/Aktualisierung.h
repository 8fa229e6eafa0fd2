#pragma once

#include "core/Zeitgeber.h"
#include "service/Installation.h"
#include "update/Aktualisierungsangebot.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

/// Self-update of an AppImage installation. Active only when the program runs as an AppImage and
/// the installation names an update feed and its public key; a Debian installation is updated by
/// its package manager, and the status menu's entry is then greyed. It looks after the launch and
/// every 24 hours; a strictly newer, correctly signed build is offered and installed only on the
/// user's click. Lives on the main thread.
class Aktualisierung : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Zustand zustand READ zustand NOTIFY geaendert)
    Q_PROPERTY(QString text READ text NOTIFY geaendert)
    Q_PROPERTY(QString angeboteneVersion READ angeboteneVersion NOTIFY geaendert)
    Q_PROPERTY(QString laufendeVersion READ laufendeVersion CONSTANT)
    Q_PROPERTY(bool aktiv READ aktiv CONSTANT)

public:
    enum class Zustand { Ruhe, Sucht, Aktuell, Angebot, Laedt, Bereit, Fehler };
    Q_ENUM(Zustand)

    /// `appimage` is the running AppImage (empty when none), `version` the running program's.
    Aktualisierung(Installation installation, QString appimage, QString version, std::shared_ptr<Zeitgeber> zeit,
                   QObject* parent = nullptr);

    /// The program's one instance, made on first use from the installation file, `$APPIMAGE` and
    /// the application's version; its looking begins with that first use.
    static Aktualisierung& geteilt();

    bool aktiv() const;
    Zustand zustand() const { return m_zustand; }
    QString text() const { return m_text; }
    QString angeboteneVersion() const;
    QString laufendeVersion() const { return m_version; }

    /// Looks now and once a day from now on (does nothing when not active).
    void starten();

public Q_SLOTS:
    /// The status menu's "Nach Updates suchen …": looks now and always answers through
    /// `zeigen`: up to date, the offer, or why it failed.
    void jetztNachsehen();
    /// Downloads and puts in place the offered build.
    void installieren();
    /// Hands the new build to the shell, which quits and has it start once this process has ended.
    void neuStarten();

Q_SIGNALS:
    void geaendert();
    /// The dialog should be shown (an answer to the user or a new offer).
    void zeigen();
    /// The installed build at `pfad` should replace the running program.
    void neustartGewuenscht(const QString& pfad);

private:
    QCoro::Task<void> nachsehen(bool vomNutzer);
    QCoro::Task<void> laden();
    void setze(Zustand zustand, QString text);
    void planeNaechstes();

    Installation m_installation;
    QString m_appimage;
    QString m_version;
    std::shared_ptr<Zeitgeber> m_zeit;
    Termin m_naechstes;
    std::optional<Aktualisierungsangebot> m_angebot;
    Zustand m_zustand = Zustand::Ruhe;
    QString m_text;
};

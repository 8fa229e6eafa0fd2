#pragma once

#include "core/Config.h"
#include "core/Zeitgeber.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

/// The setup wizard's state: its step, the step it was opened at, the chapter and progress of the
/// header, the moves back and forth and the end. The view makes one and reads everything else
/// from it; the shell hears `fertig`, marks the setup as done and shows the hub. Main thread.
class AudioRecorder;
class Wiederholung;

class Einrichtung : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The step opened at, by its name ("willkommen", "probe", ...); set once, before the first
    /// move. An unknown name opens at the welcome.
    Q_PROPERTY(QString ab READ ab WRITE setAb NOTIFY schrittChanged)
    Q_PROPERTY(int schritt READ schritt NOTIFY schrittChanged)
    Q_PROPERTY(int startSchritt READ startSchritt NOTIFY schrittChanged)
    Q_PROPERTY(int kapitel READ kapitel NOTIFY schrittChanged)
    Q_PROPERTY(QStringList kapitelNamen READ kapitelNamen CONSTANT)
    Q_PROPERTY(double fortschritt READ fortschritt NOTIFY schrittChanged)
    Q_PROPERTY(bool dunkel READ dunkel NOTIFY schrittChanged)
    /// The header's back control works: the wizard is past the step it was opened at.
    Q_PROPERTY(bool zurueckMoeglich READ zurueckMoeglich NOTIFY schrittChanged)
    /// The header's skip control shows: on every step but the last.
    Q_PROPERTY(bool ueberspringbar READ ueberspringbar NOTIFY schrittChanged)
    /// The permissions as the last beat found them, and whether the user was asked for them.
    Q_PROPERTY(bool mikroErlaubt READ mikroErlaubt NOTIFY freigabenChanged)
    Q_PROPERTY(bool hilfenErlaubt READ hilfenErlaubt NOTIFY freigabenChanged)
    Q_PROPERTY(bool mikroSchonGefragt READ mikroSchonGefragt NOTIFY freigabenChanged)
    Q_PROPERTY(bool hilfenSchonGefragt READ hilfenSchonGefragt NOTIFY freigabenChanged)
    /// The microphone test: the last level (0 to 1), and whether a level above 0.04 came since it
    /// started.
    Q_PROPERTY(double pegel READ pegel NOTIFY pegelChanged)
    Q_PROPERTY(bool gehoert READ gehoert NOTIFY pegelChanged)
    /// Why the keys and the paste cannot work; empty when they can.
    Q_PROPERTY(QString hilfenGrund READ hilfenGrund NOTIFY freigabenChanged)

public:
    enum Schritt {
        Willkommen = 0,
        Anmelden,
        Name,
        Wofuer,
        Beruf,
        Orte,
        Berechtigungen,
        Mikrofontest,
        Kurzbefehl,
        Probe,
        Tempo,
        Geschafft,
    };
    Q_ENUM(Schritt)

    explicit Einrichtung(QObject* parent = nullptr);
    ~Einrichtung() override;

    /// The step of a name; none for an unknown name.
    static std::optional<Schritt> ausName(const QString& name);
    /// The step of a raw value; none outside 0 to 11.
    static std::optional<Schritt> ausRoh(int roh);

    /// The clock of every wizard made afterwards (the real one unless a test sets its own).
    static void setZeitgeber(std::shared_ptr<Zeitgeber> zeit);
    /// The clock new wizards and their beats take.
    static std::shared_ptr<Zeitgeber> zeitgeber();

    QString ab() const;
    void setAb(const QString& name);
    int schritt() const { return m_schritt; }
    int startSchritt() const { return m_start; }
    int kapitel() const;
    QStringList kapitelNamen() const;
    double fortschritt() const;
    bool dunkel() const;
    bool zurueckMoeglich() const { return m_schritt > m_start; }
    bool ueberspringbar() const { return m_schritt != Geschafft; }

    /// The beat of the permissions, every half second on every step.
    static constexpr Zeitgeber::Dauer pulsTakt{500};
    /// How long the permissions step waits, once both are granted, before it moves on.
    static constexpr Zeitgeber::Dauer weiterNach{700};

    bool mikroErlaubt() const { return m_mikroErlaubt; }
    bool hilfenErlaubt() const { return m_hilfenGrund.isEmpty(); }
    bool mikroSchonGefragt() const { return m_mikroSchonGefragt; }
    bool hilfenSchonGefragt() const { return m_hilfenSchonGefragt; }
    QString hilfenGrund() const { return m_hilfenGrund; }

    double pegel() const { return m_pegel; }
    bool gehoert() const;
    /// Bar `nr` of the level display at the current level: its height in points, and whether it is lit.
    Q_INVOKABLE double balkenHoehe(int nr) const;
    Q_INVOKABLE bool balkenAn(int nr) const;
    /// Whether the microphone test records now.
    bool mikrotestLaeuft() const { return m_rekorder != nullptr; }
    /// A level the recorder reported (on the main thread).
    void pegelMelden(float level);

    /// The beat: reads both permissions; on the permissions step with both granted, moves on 0.7 s
    /// later unless the step changed meanwhile.
    Q_INVOKABLE void tick();
    /// The microphone card's button: the desktop never asks, so it opens the sound settings.
    Q_INVOKABLE void mikrofonAktion();
    /// The accessibility card's button: first switches the desktop's accessibility on, then opens
    /// its settings.
    Q_INVOKABLE void hilfenAktion();

    /// Moves to the step with this raw value (nothing for an unknown one).
    Q_INVOKABLE void weiter(int roh);
    /// One step back, never before the step opened at.
    Q_INVOKABLE void zurueck();
    /// "Überspringen": ends the whole wizard, on every step but the last.
    Q_INVOKABLE void ueberspringen();
    /// "Loslegen" on the last step: ends the wizard.
    Q_INVOKABLE void loslegen();

    /// The answers stored for a question (its user-defaults key); none when there is no list.
    Q_INVOKABLE QStringList antworten(const QString& schluessel) const;
    /// Stores a question's chosen answers, sorted by code point (an empty list when none).
    Q_INVOKABLE void antwortenSpeichern(const QString& schluessel, const QStringList& gewaehlt);
    /// Whether the practice field's text counts as arrived.
    Q_INVOKABLE static bool probeGelungen(const QString& text);
    /// The dictation key of a settings record, as the hotkey recorder shows it.
    Q_INVOKABLE static QVariant diktierTaste(const AppConfig& config);
    /// The speed comparison for the newest item of a history: {wpm, faktor, tippBreite}.
    Q_INVOKABLE QVariantMap tempo(QObject* store) const;

Q_SIGNALS:
    void schrittChanged();
    /// The wizard is over; the shell marks the setup as done, closes the window and opens the hub.
    void fertig();
    void freigabenChanged();
    void pegelChanged();
    /// The microphone card asks for the sound settings.
    void mikrofonEinstellungen();
    /// The accessibility card asks for the accessibility settings.
    void hilfenEinstellungen();

private:
    void setzeSchritt(int roh);
    /// Records the default input for the level display, with one retry; a recorder that does not
    /// start stays silent.
    void starteMikrotest();
    /// Stops the test's recorder and deletes its file.
    void stoppeMikrotest();

    std::shared_ptr<Zeitgeber> m_zeit;
    Wiederholung* m_puls = nullptr;
    Termin m_weiter;
    bool m_mikroErlaubt = false;
    bool m_mikroSchonGefragt = true;
    bool m_hilfenSchonGefragt = false;
    QString m_hilfenGrund;
    std::unique_ptr<AudioRecorder> m_rekorder;
    float m_pegel = 0;
    float m_pegelSpitze = 0;
    int m_schritt = Willkommen;
    int m_start = Willkommen;
    bool m_bewegt = false;
};

#pragma once

#include "core/Shortcut.h"
#include "core/Zeitgeber.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Tastenpositionen;

/// What the hotkey recorder does while it waits for a key: an event filter on the whole
/// application swallows every key, reads each key's position from its native scan code, turns
/// modifier presses and releases into changes of the flags held, and makes a hotkey of the first
/// key that gives one. A modifier alone becomes a hotkey when it is let go without another key in
/// between, so a combination that begins with it can still be recorded. Escape stops; a hotkey that is taken shows
/// "Schon vergeben" for 1.6 s and recording goes on. While it records, the global hotkeys pause
/// (`TastenPause`). Main thread.
class Tastenaufnahme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The hotkey shown (a Shortcut in a QVariant).
    Q_PROPERTY(QVariant shortcut READ shortcut WRITE setShortcut NOTIFY shortcutChanged)
    /// The hotkeys that are taken (Shortcuts in QVariants).
    Q_PROPERTY(QVariantList conflictsWith READ conflictsWith WRITE setConflictsWith NOTIFY conflictsWithChanged)
    Q_PROPERTY(QString label READ label NOTIFY shortcutChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool conflict READ conflict NOTIFY conflictChanged)

public:
    /// How long "Schon vergeben" shows.
    static constexpr std::chrono::milliseconds konfliktDauer{1600};

    explicit Tastenaufnahme(QObject* parent = nullptr);
    ~Tastenaufnahme() override;

    /// The desktop's key positions, set once by the program's start (and by tests).
    static void setPositionen(std::shared_ptr<Tastenpositionen> positionen);
    /// The clock of the conflict message (the real one unless a test sets its own).
    static void setZeitgeber(std::shared_ptr<Zeitgeber> zeit);

    QVariant shortcut() const { return m_shortcut; }
    void setShortcut(const QVariant& shortcut);
    QVariantList conflictsWith() const { return m_konflikte; }
    void setConflictsWith(const QVariantList& konflikte);
    QString label() const;
    bool recording() const { return m_recording; }
    bool conflict() const { return m_conflict; }

    /// A click: starts recording, or stops it while it records.
    Q_INVOKABLE void umschalten();
    Q_INVOKABLE void stop();

    /// One event of the application while recording: true when it is swallowed.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

Q_SIGNALS:
    void shortcutChanged();
    void conflictsWithChanged();
    void recordingChanged();
    void conflictChanged();
    /// A hotkey that is not taken was recorded (a Shortcut in a QVariant); recording has stopped.
    void aufgenommen(const QVariant& shortcut);

private:
    void start();
    void setConflict(bool conflict);
    /// The flags of the modifier keys held now.
    quint64 flags() const;
    /// A hotkey made: refused while taken, else handed on and recording stops.
    void verarbeite(const Shortcut& neu);

    QVariant m_shortcut;
    QVariantList m_konflikte;
    bool m_recording = false;
    bool m_conflict = false;
    QSet<qint64> m_gehalten;
    /// The modifier-only hotkey of the modifier pressed last by itself, until another key comes.
    std::optional<Shortcut> m_allein;
    Termin m_konfliktEnde;
};

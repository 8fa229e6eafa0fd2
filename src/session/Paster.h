#pragma once

#include "core/Config.h"
#include "platform/Einfueger.h"
#include "platform/Fokus.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Tastensender;
class Vordergrund;
class Zeitgeber;
class Zwischenablage;
struct Anwendung;

/// True for a terminal, which pastes with Ctrl+Shift+V: a known terminal's desktop id, or a desktop
/// id or name containing "term".
bool istTerminal(const Anwendung& anwendung);

/// Puts a finished text at the user's cursor through the clipboard and gives the user's previous
/// clipboard text back when the restore mode says, unless anything else has written to the
/// clipboard since. Also presses Return and opens the desktop's settings pages. Main thread only.
class Paster : public Einfueger
{
public:
    /// `vordergrund` and `fokus` may be null: then nothing counts as a terminal, and the verdict
    /// is unknown.
    Paster(std::shared_ptr<Zwischenablage> zwischenablage, std::shared_ptr<Tastensender> tastensender,
           std::shared_ptr<Fokus> fokus, std::shared_ptr<Vordergrund> vordergrund,
           std::shared_ptr<Zeitgeber> zeitgeber);
    ~Paster() override;

    QCoro::Task<Einfuegeergebnis> insert(QString text, ClipboardRestore restore, bool autoPaste) override;
    void sendeReturn() override;

    /// The user pasted themselves (not a paste of the program): runs a waiting afterPaste restore.
    void userDidPaste();
    /// What the focused element is; unknown without a focus source.
    FocusVerdict focusVerdict();

    /// Opens the desktop's microphone settings; false when no settings program is installed.
    bool openMicrophoneSettings();
    /// Opens the desktop's accessibility settings; false when no settings program is installed.
    bool openAccessibilitySettings();

private:
    /// An afterPaste restore waiting for the user's own paste.
    struct Wartend {
        QString alt;
        qint64 aenderungen;
    };

    void restore(const QString& alt, qint64 erwartet);
    bool terminalVorne();

    std::shared_ptr<Zwischenablage> m_zwischenablage;
    std::shared_ptr<Tastensender> m_tastensender;
    std::shared_ptr<Fokus> m_fokus;
    std::shared_ptr<Vordergrund> m_vordergrund;
    std::shared_ptr<Zeitgeber> m_zeitgeber;
    std::optional<Wartend> m_pending;
    /// Context of the delayed restores: they die with the Paster.
    QObject m_kontext;
};

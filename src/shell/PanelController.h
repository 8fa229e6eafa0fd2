#pragma once

#include "core/Config.h"
#include "core/Zeitgeber.h"
#include "session/SessionController.h"
#include "shell/Andockplatz.h"
#include "shell/FloatingPanel.h"
#include "shell/LeistenAnzeige.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

/// The owner of the long-lived overlays: the pill panel (the recording pill and, between takes,
/// the idle bar), the agent answer panel and the dock-field panel. It follows the session's state,
/// places the panels at the user's docking place, keeps the pill aligned towards it, and grows and
/// shrinks the pill panel as the idle bar unfolds and folds. Created once by the shell; main thread.
class PanelController : public QObject
{
    Q_OBJECT

public:
    /// Seconds after the pointer left the idle bar until it folds.
    static constexpr double zuklappVerzug = 0.4;
    /// Seconds after the bar folded until its panel shrinks.
    static constexpr double schrumpfVerzug = 0.3;
    /// Distance of the pill panel and of the agent panel from their docking edge.
    static constexpr double pillAbstand = 28;
    static constexpr double agentAbstand = 60;

    /// Builds the panels and views (nothing is shown yet) and takes over the session's
    /// `onStateChange`. `config` reads the current settings at every use.
    PanelController(SessionController* session, std::function<AppConfig()> config,
                    std::shared_ptr<Zeitgeber> zeit = Zeitgeber::echt(), QObject* parent = nullptr);
    ~PanelController() override;

    /// Rebuilds the agent answer view with the agent hotkey's current label.
    void refreshAgentKeyLabel();
    /// After a settings change: re-aligns the pill and puts up, re-places or takes down the idle bar.
    void leisteNeuAusrichten();

    /// Told the new docking place after the user dragged the pill there; installed by the shell.
    std::function<void(PillPosition kante, double lage)> positionGeaendert;

    FloatingPanel& pillPanel() const { return *m_pillPanel; }
    FloatingPanel& agentPanel() const { return *m_agentPanel; }
    FloatingPanel& feldPanel() const { return *m_feldPanel; }
    /// The idle bar's unfold state, shared with the hosted pill view.
    LeistenAnzeige& anzeige() const { return *m_anzeige; }
    /// Whether the pill panel is sized for the unfolded idle bar.
    bool panelOffen() const { return m_panelOffen; }
    /// The docking place the pill is aligned to.
    std::optional<Andockplatz> zeigtPlatz() const { return m_zeigtPlatz; }
    /// Whether the pill shows its upright form (docked at the left or right edge).
    bool zeigtSenkrecht() const { return m_zeigtSenkrecht; }

private:
    /// Shows, places and hides the panels for a new session state.
    void apply(const SessionState& state);
    /// Rebuilds the pill view when the docking place changed (always when `erzwingen`).
    void setzeAusrichtung(bool erzwingen);
    /// The pill panel's size, measured from a copy of the pill view: unfolded while `m_panelOffen`.
    QSizeF leistenGroesse() const;
    /// The pill view's properties: the session, the current form and `anzeige`.
    QVariantMap pillEigenschaften(LeistenAnzeige* anzeige) const;
    /// Sizes `panel` and puts it at the docking place of the settings on the primary screen.
    void layout(FloatingPanel& panel, double abstand);
    /// The idle bar's report of the pointer entering (true) or leaving it.
    void mausUeberLeiste(bool drueber);
    /// Folds the bar; its panel shrinks once the fold is drawn.
    void einklappen();
    bool istLeerlauf() const;

    std::unique_ptr<FloatingPanel> m_pillPanel;
    std::unique_ptr<FloatingPanel> m_agentPanel;
    QPointer<SessionController> m_session;
    std::function<AppConfig()> m_config;
    std::shared_ptr<Zeitgeber> m_zeit;
    /// A drag of the pill is under way: the bar neither folds nor moves its panel meanwhile.
    bool m_wirdGezogen = false;
    bool m_zeigtSenkrecht = false;
    std::unique_ptr<LeistenAnzeige> m_anzeige;
    bool m_panelOffen = false;
    /// The pending fold (or shrink) after the pointer left the bar; one at a time.
    Termin m_zuklappen;
    std::optional<Andockplatz> m_zeigtPlatz;
    std::unique_ptr<FloatingPanel> m_feldPanel;
};

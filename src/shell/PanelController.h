#pragma once

#include "core/Config.h"
#include "core/Zeitgeber.h"
#include "session/SessionController.h"
#include "shell/Andockplatz.h"
#include "shell/FloatingPanel.h"
#include "shell/LeistenAnzeige.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QVariantAnimation>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

/// The owner of the long-lived overlays: the pill panel (the recording pill and, between takes,
/// the idle bar), the agent answer panel and the dock-field panel. It follows the session's state,
/// places the panels at the user's docking place, keeps the pill aligned towards it, and sizes each
/// panel to its view's own size whenever that changes; the idle bar gets the room to unfold before
/// it unfolds and keeps it a moment after it folded. The user drags the pill panel to
/// another docking place: the dock fields show meanwhile, and on release the pill snaps to the
/// nearest one, which `positionGeaendert` hands to the shell. Created once by the shell; main thread.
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
    /// Seconds the pill takes to glide to its docking place after a drag (easing out).
    static constexpr double einrastDauer = 0.22;

    /// Builds the panels and views (nothing is shown yet) and takes over the session's
    /// `onStateChange`. `config` reads the current settings at every use.
    PanelController(SessionController* session, std::function<AppConfig()> config,
                    std::shared_ptr<Zeitgeber> zeit = Zeitgeber::echt(), QObject* parent = nullptr);
    ~PanelController() override;

    /// Rebuilds the agent answer view with the agent hotkey's current label, once it exists.
    void refreshAgentKeyLabel();
    /// Once the idle bar is on the screen (its first frame; at once when it is hidden): builds what
    /// does not show at rest (the pill's contents of a take, the agent's answer view), then calls
    /// `danach` for the program's own later steps. Until then a take builds what it shows itself.
    void nachDemErstenBild(std::function<void()> danach);
    /// The meeting note-taker whose recording the idle bar shows.
    void setSchreiber(QObject* schreiber);
    /// How long `nachDemErstenBild` waits at most for the bar's first frame.
    static constexpr int ersterBildSpaetestensMs = 1000;
    /// After a settings change: re-aligns the pill and puts up, re-places or takes down the idle bar.
    void leisteNeuAusrichten();

    /// Told the new docking place after the user dragged the pill there; installed by the shell.
    std::function<void(PillPosition kante, double lage)> positionGeaendert;

    FloatingPanel& pillPanel() const { return *m_pillPanel; }
    FloatingPanel& agentPanel() const { return *m_agentPanel; }
    FloatingPanel& feldPanel() const { return *m_feldPanel; }
    /// The idle bar's unfold state, shared with the hosted pill view.
    LeistenAnzeige& anzeige() const { return *m_anzeige; }
    /// Whether the pill panel is sized for the unfolded idle bar (the bar's `raum`).
    bool panelOffen() const { return m_anzeige->raum(); }
    /// The docking place the pill is aligned to.
    std::optional<Andockplatz> zeigtPlatz() const { return m_zeigtPlatz; }
    /// Whether the pill shows its upright form (docked at the left or right edge).
    bool zeigtSenkrecht() const { return m_zeigtSenkrecht; }
    /// Whether the user is dragging the pill.
    bool wirdGezogen() const { return m_wirdGezogen; }

private:
    /// Builds the agent answer view with the agent hotkey's current label.
    void baueAgentAnsicht();
    /// Shows, places and hides the panels for a new session state.
    void apply(const SessionState& state);
    /// Rebuilds the pill view when the docking place changed (always when `erzwingen`).
    void setzeAusrichtung(bool erzwingen);
    /// Gives the idle bar the room to unfold in, or takes it away; the bar's size follows at once.
    void setzeRaum(bool raum);
    /// The hosted view of a shown panel changed its size: the panel takes it at its place.
    void folgeInhalt(FloatingPanel& panel, double abstand);
    /// The pill view's properties: the session, the current form and `anzeige`.
    QVariantMap pillEigenschaften(LeistenAnzeige* anzeige) const;
    /// Sizes `panel` and puts it at the docking place of the settings on the primary screen. The
    /// pill panel glides there instead while it snaps into place after a drag.
    void layout(FloatingPanel& panel, double abstand);
    /// The frame `layout` gives `panel`: its view's own size, laid out now; none without a screen
    /// or a view.
    std::optional<QRect> rahmenFuer(FloatingPanel& panel, double abstand) const;
    /// The idle bar's report of the pointer entering (true) or leaving it.
    void mausUeberLeiste(bool drueber);
    /// Folds the bar; its panel shrinks once the fold is drawn.
    void einklappen();
    bool istLeerlauf() const;

    /// A move of the pill panel: one made while the primary button is down is the user's drag.
    void leisteWurdeBewegt();
    /// Shows the dock fields over the primary screen's visible part, the nearest one highlighted,
    /// and keeps the pill panel above them.
    void zeigeFelder();
    /// The end of a drag: hides the fields, hands the nearest docking place to `positionGeaendert`
    /// and then lets the pill glide there.
    void einrasten();
    /// Ends the drag: removes the watches for the button's release.
    void entferneMausWache();
    /// The twelve dock fields on the visible part `sichtbar` for the pill panel's current size.
    QList<Dockfeld> felder(const QRectF& sichtbar) const;
    /// The dock field nearest to the pill panel's frame where the drag put it; none without fields.
    std::optional<Dockfeld> naechstesFeld(const QRectF& sichtbar) const;

    std::unique_ptr<FloatingPanel> m_pillPanel;
    std::unique_ptr<FloatingPanel> m_agentPanel;
    QPointer<SessionController> m_session;
    QPointer<QObject> m_schreiber;
    std::function<AppConfig()> m_config;
    std::shared_ptr<Zeitgeber> m_zeit;
    /// A drag of the pill is under way: the bar neither folds nor moves its panel meanwhile.
    bool m_wirdGezogen = false;
    /// During a drag: the release of the button that went past this program (the pill panel lost
    /// the pointer), and the release of the button in this program (an application-wide filter).
    QMetaObject::Connection m_mausWacheGlobal;
    std::unique_ptr<QObject> m_mausWacheLokal;
    /// Whether the pill view holds the contents of a take at rest (after `nachDemErstenBild`).
    bool m_mitInhalten = false;
    bool m_zeigtSenkrecht = false;
    std::unique_ptr<LeistenAnzeige> m_anzeige;
    /// The pending fold (or shrink) after the pointer left the bar; one at a time.
    Termin m_zuklappen;
    std::optional<Andockplatz> m_zeigtPlatz;
    std::unique_ptr<FloatingPanel> m_feldPanel;
    /// From the release of a drag until the pill has been placed: its placements glide.
    bool m_rastetEin = false;
    /// The pill panel's glide to its docking place.
    QVariantAnimation m_gleiten;
};

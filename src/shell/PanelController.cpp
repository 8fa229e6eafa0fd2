#include "shell/PanelController.h"

#include "shell/Ansichten.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Zeitgeber::Dauer sekunden(double s)
{
    return Zeitgeber::Dauer(std::llround(s * 1000));
}

/// Lets layouts inside `item` compute their sizes, as drawing would: children first.
void poliere(QQuickItem* item)
{
    const auto kinder = item->childItems();
    for (QQuickItem* kind : kinder)
        poliere(kind);
    item->ensurePolished();
}

} // namespace

PanelController::PanelController(SessionController* session, std::function<AppConfig()> config,
                                 std::shared_ptr<Zeitgeber> zeit, QObject* parent)
    : QObject(parent)
    , m_pillPanel(std::make_unique<FloatingPanel>())
    , m_agentPanel(std::make_unique<FloatingPanel>())
    , m_session(session)
    , m_config(std::move(config))
    , m_zeit(std::move(zeit))
    , m_anzeige(std::make_unique<LeistenAnzeige>(false, false))
    , m_feldPanel(std::make_unique<FloatingPanel>())
{
    // The agent answer has a text field for written follow-ups.
    refreshAgentKeyLabel();
    m_agentPanel->setAllowsKey(true);

    // The states are applied once the publishing code has finished, in their order.
    if (m_session) {
        m_session->onStateChange = [weak = QPointer<PanelController>(this)](const SessionState& state) {
            if (!weak)
                return;
            QMetaObject::invokeMethod(
                weak.data(), [weak, state] { weak->apply(state); }, Qt::QueuedConnection);
        };
    }

    m_zeigtSenkrecht = istSenkrecht(m_config().pillPosition);
    setzeAusrichtung(true);

    // The anzeige lives no longer than this controller.
    m_anzeige->mausGeaendert = [this](bool drueber) { mausUeberLeiste(drueber); };
}

PanelController::~PanelController()
{
    if (m_session)
        m_session->onStateChange = nullptr;
    m_zuklappen.absagen();
    // The views go before the anzeige they show.
    m_pillPanel.reset();
    m_agentPanel.reset();
    m_feldPanel.reset();
}

void PanelController::refreshAgentKeyLabel()
{
    QQuickItem* ansicht = Ansichten::erzeuge(u"AgentResultView"_s,
                                             {
                                                 {u"session"_s, QVariant::fromValue(m_session.data())},
                                                 {u"agentKeyLabel"_s, m_config().agentShortcut.label()},
                                             },
                                             m_agentPanel.get());
    if (ansicht)
        m_agentPanel->setInhalt(ansicht);
}

void PanelController::leisteNeuAusrichten()
{
    setzeAusrichtung(false);
    if (istLeerlauf() && !m_config().leisteImmerZeigen) {
        m_pillPanel->verstecke();
        return;
    }
    layout(*m_pillPanel, pillAbstand);
    m_pillPanel->zeige();
}

bool PanelController::istLeerlauf() const
{
    return m_session && m_session->state().ist(SessionState::Art::idle);
}

void PanelController::apply(const SessionState& state)
{
    using Art = SessionState::Art;
    switch (state.art()) {
    case Art::recording:
    case Art::processing:
    case Art::error:
    case Art::copied:
        layout(*m_pillPanel, pillAbstand);
        m_pillPanel->zeige();
        m_agentPanel->verstecke();
        break;
    case Art::agentResult:
        m_pillPanel->verstecke();
        layout(*m_agentPanel, agentAbstand);
        m_agentPanel->zeige();
        break;
    case Art::idle:
        // A bar left unfolded at the end of a take folds at once, unless the pointer is on it.
        if (m_anzeige->offen() && !m_pillPanel->geometry().contains(QCursor::pos())) {
            m_zuklappen.absagen();
            m_anzeige->setOffen(false);
            m_panelOffen = false;
        }
        if (m_config().leisteImmerZeigen) {
            layout(*m_pillPanel, pillAbstand);
            m_pillPanel->zeige();
        } else {
            m_pillPanel->verstecke();
        }
        m_agentPanel->verstecke();
        break;
    }
}

void PanelController::setzeAusrichtung(bool erzwingen)
{
    const AppConfig config = m_config();
    const Andockplatz platz = Andockplatz::naechster(config.pillPosition, config.pillOffset);
    if (!erzwingen && m_zeigtPlatz == platz)
        return;
    m_zeigtPlatz = platz;
    m_zeigtSenkrecht = istSenkrecht(platz.kante);
    QQuickItem* ansicht = Ansichten::erzeuge(u"PillView"_s, pillEigenschaften(m_anzeige.get()), m_pillPanel.get());
    if (ansicht)
        m_pillPanel->setInhalt(ansicht);
    // Where the panel is larger than the pill, the pill hugs the docking edge and its end of it.
    m_pillPanel->setInhaltAusrichtung(platz.ausrichtung().anteile());
}

QSizeF PanelController::leistenGroesse() const
{
    // A copy that never reports the pointer, unfolded exactly while the panel is.
    LeistenAnzeige messung(m_panelOffen, true);
    const std::unique_ptr<QQuickItem> ansicht(Ansichten::erzeuge(u"PillView"_s, pillEigenschaften(&messung)));
    if (!ansicht)
        return {};
    poliere(ansicht.get());
    return {ansicht->implicitWidth(), ansicht->implicitHeight()};
}

QVariantMap PanelController::pillEigenschaften(LeistenAnzeige* anzeige) const
{
    return {
        {u"session"_s, QVariant::fromValue(m_session.data())},
        {u"senkrecht"_s, m_zeigtSenkrecht},
        {u"anzeige"_s, QVariant::fromValue(anzeige)},
    };
}

void PanelController::layout(FloatingPanel& panel, double abstand)
{
    QScreen* const bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || !panel.inhalt())
        return;
    const QSizeF gemessen = &panel == m_pillPanel.get() ? leistenGroesse() : panel.passendeGroesse();
    if (gemessen.isEmpty())
        return;
    // Whole points, so the panel's far edge keeps its distance exactly.
    const QSize groesse(int(std::ceil(gemessen.width())), int(std::ceil(gemessen.height())));
    // The stored place, not the one the pill is aligned to: a drag has just written it.
    const AppConfig config = m_config();
    const Andockplatz platz = Andockplatz::naechster(config.pillPosition, config.pillOffset);
    const QPointF ursprung = panelUrsprung(bildschirm->availableGeometry(), groesse, platz, abstand);
    panel.setGeometry(QRect(QPoint(int(std::lround(ursprung.x())), int(std::lround(ursprung.y()))), groesse));
}

void PanelController::mausUeberLeiste(bool drueber)
{
    m_zuklappen.absagen();
    if (!drueber) {
        m_zuklappen = m_zeit->nach(sekunden(zuklappVerzug), this, [this] { einklappen(); });
        return;
    }
    if (!istLeerlauf() || m_anzeige->offen())
        return;
    // The panel grows first, and the bar unfolds inside it.
    if (!m_panelOffen) {
        m_panelOffen = true;
        if (!m_wirdGezogen) {
            layout(*m_pillPanel, pillAbstand);
            m_pillPanel->zeige();
        }
    }
    m_anzeige->setOffen(true);
}

void PanelController::einklappen()
{
    if (!m_anzeige->offen() || m_wirdGezogen)
        return;
    // The bar folds first; its panel shrinks once the fold has been drawn.
    m_anzeige->setOffen(false);
    m_zuklappen = m_zeit->nach(sekunden(schrumpfVerzug), this, [this] {
        if (m_anzeige->offen() || !m_panelOffen)
            return;
        m_panelOffen = false;
        if (istLeerlauf() && m_pillPanel->isVisible()) {
            layout(*m_pillPanel, pillAbstand);
            m_pillPanel->zeige();
        }
    });
}

#include "shell/PanelController.h"

#include "shell/AndockFeld.h"
#include "shell/Ansichten.h"
#include "shell/Kurzhilfe.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

Zeitgeber::Dauer sekunden(double s)
{
    return Zeitgeber::Dauer(std::llround(s * 1000));
}

/// Calls `losgelassen` for every release of the primary button anywhere in this program, and
/// passes the event on unchanged.
class Loslasswache : public QObject
{
public:
    explicit Loslasswache(std::function<void()> losgelassen)
        : m_losgelassen(std::move(losgelassen))
    {}

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_losgelassen();
        return QObject::eventFilter(ziel, event);
    }

private:
    std::function<void()> m_losgelassen;
};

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
    // The agent answer has a text field for written follow-ups. Its view is built once the idle bar
    // is on the screen (`nachDemErstenBild`), or when the first answer comes before that.
    m_agentPanel->setAllowsKey(true);

    // A panel follows its view while it shows: the pill's "Stop?", its error, the agent's
    // follow-up field growing by lines as the user types.
    connect(m_pillPanel.get(), &FloatingPanel::passendeGroesseGeaendert, this,
            [this] { folgeInhalt(*m_pillPanel, pillAbstand); });
    connect(m_agentPanel.get(), &FloatingPanel::passendeGroesseGeaendert, this,
            [this] { folgeInhalt(*m_agentPanel, agentAbstand); });

    // The states are applied once the publishing code has finished, in their order.
    if (m_session) {
        m_session->onStateChange = [weak = QPointer<PanelController>(this)](const SessionState& state) {
            if (!weak)
                return;
            QMetaObject::invokeMethod(
                weak.data(), [weak, state] { weak->apply(state); }, Qt::QueuedConnection);
        };
    }

    // The user drags the pill by its background.
    m_pillPanel->setZiehbar(true);

    m_zeigtSenkrecht = istSenkrecht(m_config().pillPosition);
    setzeAusrichtung(true);

    // The anzeige lives no longer than this controller.
    m_anzeige->mausGeaendert = [this](bool drueber) { mausUeberLeiste(drueber); };

    // The dock fields only show; every click goes to the windows below them.
    m_feldPanel->setFlag(Qt::WindowTransparentForInput);
    // The window manager stacks the fields on top as it maps them, which may be after the pill was
    // raised: once they are on the screen, the pill goes above them again.
    connect(m_feldPanel.get(), &FloatingPanel::aufgedeckt, this, [this] {
        if (m_pillPanel->isVisible())
            m_pillPanel->raise();
    });
    connect(m_pillPanel.get(), &FloatingPanel::bewegt, this, &PanelController::leisteWurdeBewegt);

    // After a drag the pill glides to its place, easing out.
    m_gleiten.setDuration(int(std::lround(einrastDauer * 1000)));
    QEasingCurve ausklingen(QEasingCurve::BezierSpline);
    ausklingen.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_gleiten.setEasingCurve(ausklingen);
    connect(&m_gleiten, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& rahmen) { m_pillPanel->setGeometry(rahmen.toRect()); });
}

PanelController::~PanelController()
{
    if (m_session)
        m_session->onStateChange = nullptr;
    m_zuklappen.absagen();
    m_gleiten.stop();
    entferneMausWache();
    // The views go before the anzeige they show.
    m_pillPanel.reset();
    m_agentPanel.reset();
    m_feldPanel.reset();
}

void PanelController::refreshAgentKeyLabel()
{
    if (m_agentPanel->inhalt())
        baueAgentAnsicht();
}

void PanelController::nachDemErstenBild(std::function<void()> danach)
{
    auto schritte = [weak = QPointer<PanelController>(this), danach = std::move(danach)] {
        if (!weak)
            return;
        // The pill's contents of a take, then the agent's answer view.
        weak->m_mitInhalten = true;
        if (QQuickItem* pill = weak->m_pillPanel->inhalt())
            pill->setProperty("mitInhalten", true);
        if (!weak->m_agentPanel->inhalt())
            weak->baueAgentAnsicht();
        if (danach)
            danach();
    };
    if (!m_pillPanel->isVisible()) {
        QTimer::singleShot(0, this, std::move(schritte));
        return;
    }
    // Once, on the first frame or after the fallback, whichever comes first: a window manager may
    // map the bar late or not at all. Never inside the frame: the renderer is still at work.
    auto einmal = std::make_shared<std::function<void()>>(std::move(schritte));
    const auto ausfuehren = [einmal] {
        if (const auto schritt = std::exchange(*einmal, nullptr))
            schritt();
    };
    connect(
        m_pillPanel.get(), &QQuickWindow::frameSwapped, this,
        [this, ausfuehren] { QTimer::singleShot(0, this, ausfuehren); }, Qt::SingleShotConnection);
    m_zeit->nach(Zeitgeber::Dauer(ersterBildSpaetestensMs), this, ausfuehren);
}

void PanelController::baueAgentAnsicht()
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
        if (!m_agentPanel->inhalt())
            baueAgentAnsicht();
        m_pillPanel->verstecke();
        layout(*m_agentPanel, agentAbstand);
        m_agentPanel->zeige();
        break;
    case Art::idle:
        // A bar left unfolded at the end of a take folds at once, unless the pointer is on it.
        if (m_anzeige->offen() && !m_pillPanel->geometry().contains(QCursor::pos())) {
            m_zuklappen.absagen();
            m_anzeige->setOffen(false);
            setzeRaum(false);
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

void PanelController::setzeRaum(bool raum)
{
    m_anzeige->setRaum(raum);
    if (QQuickItem* ansicht = m_pillPanel->inhalt())
        Ansichten::poliere(ansicht);
}

void PanelController::folgeInhalt(FloatingPanel& panel, double abstand)
{
    // A drag places the pill itself; its end places it anew.
    if (!panel.isVisible() || (&panel == m_pillPanel.get() && m_wirdGezogen))
        return;
    layout(panel, abstand);
}

QVariantMap PanelController::pillEigenschaften(LeistenAnzeige* anzeige) const
{
    return {
        {u"session"_s, QVariant::fromValue(m_session.data())},
        {u"senkrecht"_s, m_zeigtSenkrecht},
        {u"anzeige"_s, QVariant::fromValue(anzeige)},
        {u"mitInhalten"_s, m_mitInhalten},
        {u"schreiber"_s, QVariant::fromValue(m_schreiber.data())},
    };
}

void PanelController::setSchreiber(QObject* schreiber)
{
    m_schreiber = schreiber;
    if (QQuickItem* ansicht = m_pillPanel->inhalt())
        ansicht->setProperty("schreiber", QVariant::fromValue(schreiber));
}

std::optional<QRect> PanelController::rahmenFuer(FloatingPanel& panel, double abstand) const
{
    QScreen* const bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || !panel.inhalt())
        return std::nullopt;
    // Laid out now: a hidden panel's view waits for its first frame, and a change of state shows
    // its new content only at the next one.
    Ansichten::poliere(panel.inhalt());
    const QSizeF gemessen = panel.passendeGroesse();
    if (gemessen.isEmpty())
        return std::nullopt;
    // Whole points, so the panel's far edge keeps its distance exactly.
    const QSize groesse(int(std::ceil(gemessen.width())), int(std::ceil(gemessen.height())));
    // The stored place, not the one the pill is aligned to: a drag has just written it.
    const AppConfig config = m_config();
    const Andockplatz platz = Andockplatz::naechster(config.pillPosition, config.pillOffset);
    const QPointF ursprung = panelUrsprung(bildschirm->availableGeometry(), groesse, platz, abstand);
    return QRect(QPoint(int(std::lround(ursprung.x())), int(std::lround(ursprung.y()))), groesse);
}

void PanelController::layout(FloatingPanel& panel, double abstand)
{
    const std::optional<QRect> rahmen = rahmenFuer(panel, abstand);
    if (!rahmen)
        return;
    if (&panel != m_pillPanel.get()) {
        panel.setGeometry(*rahmen);
        return;
    }
    if (m_rastetEin) {
        // Snapping into place: every placement until then glides, one already on its way keeps going.
        if (m_gleiten.state() == QAbstractAnimation::Running && m_gleiten.endValue().toRect() == *rahmen)
            return;
        m_gleiten.stop();
        m_gleiten.setStartValue(m_pillPanel->geometry());
        m_gleiten.setEndValue(*rahmen);
        m_gleiten.start();
        return;
    }
    m_gleiten.stop();
    panel.setGeometry(*rahmen);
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
    if (!m_anzeige->raum()) {
        setzeRaum(true);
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
        if (m_anzeige->offen() || !m_anzeige->raum())
            return;
        setzeRaum(false);
        if (istLeerlauf() && m_pillPanel->isVisible()) {
            layout(*m_pillPanel, pillAbstand);
            m_pillPanel->zeige();
        }
    });
}

void PanelController::leisteWurdeBewegt()
{
    // The program's own placements happen with the button up.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    // The highlight follows the pill during the whole drag.
    zeigeFelder();
    if (m_wirdGezogen)
        return;
    m_wirdGezogen = true;
    // A tooltip of the bar would stay where the pill was.
    Kurzhilfe::schliessen();
    m_mausWacheGlobal = connect(m_pillPanel.get(), &FloatingPanel::ziehenAbgebrochen, this, [this] { einrasten(); });
    auto lokal = std::make_unique<Loslasswache>([weak = QPointer<PanelController>(this)] {
        if (weak)
            weak->einrasten();
    });
    QCoreApplication::instance()->installEventFilter(lokal.get());
    m_mausWacheLokal = std::move(lokal);
}

void PanelController::zeigeFelder()
{
    QScreen* const bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect sichtbar = bildschirm->availableGeometry();
    const std::optional<Dockfeld> naechstes = naechstesFeld(sichtbar);
    const QVariantList liste = AndockFeld::fuerAnsicht(AndockFeld::aus(sichtbar, felder(sichtbar), naechstes));
    if (QQuickItem* ansicht = m_feldPanel->inhalt()) {
        ansicht->setProperty("felder", liste);
    } else if (QQuickItem* neu = Ansichten::erzeuge(u"AndockFelder"_s, {{u"felder"_s, liste}}, m_feldPanel.get())) {
        m_feldPanel->setInhalt(neu);
    }
    m_feldPanel->setGeometry(sichtbar);
    if (!m_feldPanel->isVisible())
        m_feldPanel->zeige();
    // The pill stays above its fields.
    m_pillPanel->zeige();
}

void PanelController::einrasten()
{
    entferneMausWache();
    m_feldPanel->verstecke();
    QScreen* const bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const std::optional<Dockfeld> feld = naechstesFeld(bildschirm->availableGeometry());
    if (!feld)
        return;
    // The shell re-places the bar as it stores the place: that placement already glides.
    m_rastetEin = true;
    if (positionGeaendert)
        positionGeaendert(feld->platz.kante, feld->platz.lage);
    QMetaObject::invokeMethod(
        this,
        [this] {
            setzeAusrichtung(false);
            layout(*m_pillPanel, pillAbstand);
            m_pillPanel->zeige();
            m_rastetEin = false;
        },
        Qt::QueuedConnection);
}

void PanelController::entferneMausWache()
{
    m_wirdGezogen = false;
    if (m_mausWacheGlobal)
        disconnect(m_mausWacheGlobal);
    m_mausWacheGlobal = {};
    if (m_mausWacheLokal) {
        QCoreApplication::instance()->removeEventFilter(m_mausWacheLokal.get());
        // Later: the release that ends the drag may be passing through this very filter.
        m_mausWacheLokal.release()->deleteLater();
    }
}

QList<Dockfeld> PanelController::felder(const QRectF& sichtbar) const
{
    // Between takes the pill is the idle bar, which stands upright at the sides; a take's pill
    // keeps its row wherever it docks.
    using Art = SessionState::Art;
    const bool leiste = !m_session || m_session->state().ist(Art::idle) || m_session->state().ist(Art::agentResult);
    const Pillform form = !leiste ? Pillform::fest : m_zeigtSenkrecht ? Pillform::aufrecht : Pillform::liegend;
    return dockfelder(sichtbar, QSizeF(m_pillPanel->size()), form, pillAbstand);
}

std::optional<Dockfeld> PanelController::naechstesFeld(const QRectF& sichtbar) const
{
    // Where the drag put the pill, not where the window system last said it is: its confirmation
    // of an earlier move of the drag may arrive after the last one was asked for.
    return naechstesDockfeld(felder(sichtbar), QRectF(QRect(m_pillPanel->gezogenerOrt(), m_pillPanel->size())));
}

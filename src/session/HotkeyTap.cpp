#include "session/HotkeyTap.h"

#include "core/TastenPause.h"
#include "core/UserDefaults.h"
#include "session/Mitteilungen.h"
#include "session/SessionController.h"

#include <array>

namespace {

/// The five flags that count for key hotkeys and the two fixed shortcuts.
constexpr quint64 zaehlendeFlags =
    ModifierFlag::shift | ModifierFlag::control | ModifierFlag::option | ModifierFlag::command | ModifierFlag::function;

/// What a hotkey does.
enum class Aktion {
    dictate,
    handsFree,
    agent,
    agentHandsFree,
};

struct Paar {
    Shortcut hotkey;
    Aktion aktion;
};

std::array<Paar, 4> paare(const AppConfig& config)
{
    return {Paar{config.dictationShortcut, Aktion::dictate}, Paar{config.handsFreeShortcut, Aktion::handsFree},
            Paar{config.agentShortcut, Aktion::agent}, Paar{config.agentHandsFreeShortcut, Aktion::agentHandsFree}};
}

void druecken(SessionController& session, Aktion aktion)
{
    switch (aktion) {
    case Aktion::dictate:
        session.keyPressed(SessionMode::dictate);
        break;
    case Aktion::handsFree:
        session.handsFreeTogglePressed(SessionMode::dictate);
        break;
    case Aktion::agent:
        session.keyPressed(SessionMode::agent);
        break;
    case Aktion::agentHandsFree:
        session.handsFreeTogglePressed(SessionMode::agent);
        break;
    }
}

void loslassen(SessionController& session, Aktion aktion)
{
    if (aktion == Aktion::dictate || aktion == Aktion::agent)
        session.keyReleased();
}

bool takeLaeuft(const SessionState& state)
{
    return state.ist(SessionState::Art::recording) || state.ist(SessionState::Art::processing)
           || state.ist(SessionState::Art::agentResult);
}

} // namespace

HotkeyTap::HotkeyTap(std::shared_ptr<Tastatur> tastatur, QObject* parent)
    : QObject(parent)
    , m_tastatur(std::move(tastatur))
    , m_config([] { return AppConfig(); })
{
    if (m_tastatur) {
        m_tastatur->verloren = [selbst = QPointer<HotkeyTap>(this)] {
            if (selbst)
                Q_EMIT selbst->beendet();
        };
    }
    // While a hotkey is recorded the tap holds no key and acts on none; afterwards it holds the
    // hotkeys of that moment. It keeps running: a stopped tap would be started again.
    connect(TastenPause::geteilt(), &TastenPause::geaendert, this, [this](bool) {
        m_down.clear();
        m_unten.clear();
        griffeAktualisieren();
    });
    // The two fixed shortcuts are held back from the moment they are switched on, not from the
    // next change of the session's state.
    connect(UserDefaults::geteilt(), &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == DefaultsKey::mitschreiberKurzbefehl || key == DefaultsKey::zettelKurzbefehl)
            griffeAktualisieren();
    });
}

HotkeyTap::~HotkeyTap()
{
    stop();
}

void HotkeyTap::setSession(SessionController* session)
{
    disconnect(m_zustandsVerbindung);
    m_session = session;
    if (session)
        m_zustandsVerbindung =
            connect(session, &SessionController::stateChanged, this, [this] { griffeAktualisieren(); });
    griffeAktualisieren();
}

void HotkeyTap::setConfig(std::function<AppConfig()> config)
{
    m_config = std::move(config);
    griffeAktualisieren();
}

AppConfig HotkeyTap::config() const
{
    return m_config();
}

bool HotkeyTap::start()
{
    if (!m_tastatur)
        return false;
    if (m_tastatur->laeuft())
        return true;
    // Keys let go while no source ran were never seen to come up.
    m_unten.clear();
    QPointer<HotkeyTap> selbst(this);
    const bool gestartet =
        m_tastatur->starte([selbst](const KeyEvent& event) { return selbst ? selbst->handle(event) : false; });
    if (gestartet)
        griffeAktualisieren();
    return gestartet;
}

void HotkeyTap::stop()
{
    if (m_tastatur && m_tastatur->laeuft())
        m_tastatur->stoppe();
}

bool HotkeyTap::laeuft() const
{
    return m_tastatur && m_tastatur->laeuft();
}

QList<Griff> HotkeyTap::griffe() const
{
    QList<Griff> liste;
    if (TastenPause::geteilt()->aktiv())
        return liste;
    const AppConfig einstellungen = config();
    for (const Paar& paar : paare(einstellungen)) {
        // Modifier-only hotkeys are only watched: typing with the same modifier keeps working.
        if (!paar.hotkey.isModifierOnly) {
            const Griff griff{paar.hotkey.keyCode, paar.hotkey.modifiers & zaehlendeFlags};
            if (!liste.contains(griff))
                liste.append(griff);
        }
    }
    const UserDefaults* defaults = UserDefaults::geteilt();
    if (defaults->schalter(DefaultsKey::mitschreiberKurzbefehl))
        liste.append(Griff{KeyCode::m, ModifierFlag::option});
    if (defaults->schalter(DefaultsKey::zettelKurzbefehl))
        liste.append(Griff{KeyCode::s, ModifierFlag::option});
    if (m_session && takeLaeuft(m_session->state())) {
        // While a take records or is processed the user may be holding the hotkey's modifiers, or
        // others: the keys count with whatever is held (a combination the desktop holds stays its
        // own). An agent answer on screen takes them by themselves: with a modifier they stay the
        // application's.
        const SessionState& zustand = m_session->state();
        const quint64 auchMit = zustand.ist(SessionState::Art::agentResult) ? quint64(0) : zaehlendeFlags;
        for (const qint64 taste : {KeyCode::returnKey, KeyCode::keypadEnter, KeyCode::escape})
            liste.append(Griff{taste, 0, auchMit});
    }
    return liste;
}

void HotkeyTap::griffeAktualisieren()
{
    if (m_tastatur && m_tastatur->laeuft())
        m_tastatur->setzeGriffe(griffe());
}

bool HotkeyTap::handle(const KeyEvent& event)
{
    SessionController* session = m_session.data();
    if (!session || TastenPause::geteilt()->aktiv())
        return false;
    const qint64 code = event.keyCode;
    if (event.type == KeyEvent::Type::keyDown) {
        // A key that is down already presses again only by auto-repeat: the repeat belongs to the
        // held key and shares its press's fate, whatever the modifiers did meanwhile. It is no new
        // key that could end a take, nor one that reaches the window after its press was swallowed.
        if (const auto gehalten = m_unten.constFind(code); gehalten != m_unten.cend())
            return *gehalten;
        const bool geschluckt = entscheide(*session, event);
        m_unten.insert(code, geschluckt && !event.durchgelassen);
        return geschluckt;
    }
    if (event.type == KeyEvent::Type::keyUp)
        m_unten.remove(code);
    return entscheide(*session, event);
}

bool HotkeyTap::entscheide(SessionController& session, const KeyEvent& event)
{
    const AppConfig einstellungen = config();
    const auto alle = paare(einstellungen);
    const qint64 code = event.keyCode;

    if (event.type == KeyEvent::Type::flagsChanged) {
        for (const Paar& paar : alle) {
            if (!paar.hotkey.isModifierOnly || paar.hotkey.keyCode != code)
                continue;
            const bool gedrueckt = (event.modifierFlags & Shortcut::modifierFlag(code)) != 0;
            if (gedrueckt) {
                if (!m_down.contains(code)) {
                    m_down.insert(code);
                    druecken(session, paar.aktion);
                }
            } else if (m_down.remove(code)) {
                loslassen(session, paar.aktion);
            }
        }
        return false;
    }

    const quint64 flags = event.modifierFlags & zaehlendeFlags;
    const bool druck = event.type == KeyEvent::Type::keyDown;
    // A key-down that reached its window already (the desktop holds the combination, or it was not
    // held back) starts nothing: the program never acts on a key the application acts on too.
    const bool nurGesehen = druck && event.durchgelassen;

    if (druck && !nurGesehen && flags == ModifierFlag::option) {
        const UserDefaults* defaults = UserDefaults::geteilt();
        if (code == KeyCode::m && defaults->schalter(DefaultsKey::mitschreiberKurzbefehl)) {
            QMetaObject::invokeMethod(
                this, [] { Q_EMIT Mitteilungen::geteilt()->meetingNotiz(); }, Qt::QueuedConnection);
            return true;
        }
        if (code == KeyCode::s && defaults->schalter(DefaultsKey::zettelKurzbefehl)) {
            QMetaObject::invokeMethod(
                this, [] { Q_EMIT Mitteilungen::geteilt()->zettel(); }, Qt::QueuedConnection);
            return true;
        }
    }

    for (const Paar& paar : alle) {
        if (paar.hotkey.isModifierOnly || paar.hotkey.keyCode != code
            || (paar.hotkey.modifiers & zaehlendeFlags) != flags)
            continue;
        if (druck) {
            // A hotkey never seen to come up does not act again until it has.
            if (m_down.contains(code))
                return true;
            if (nurGesehen)
                break;
            m_down.insert(code);
            druecken(session, paar.aktion);
            return true;
        }
        if (m_down.remove(code)) {
            loslassen(session, paar.aktion);
            return true;
        }
    }

    if (!druck) {
        // The hotkey's modifiers changed before its key came up: still its release.
        if (!m_down.remove(code))
            return false;
        for (const Paar& paar : alle) {
            if (!paar.hotkey.isModifierOnly && paar.hotkey.keyCode == code)
                loslassen(session, paar.aktion);
        }
        return true;
    }

    if (code == KeyCode::v && (event.modifierFlags & ModifierFlag::control) && !event.marker && onUserPaste)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (onUserPaste)
                    onUserPaste();
            },
            Qt::QueuedConnection);

    if (!takeLaeuft(session.state()))
        return false;
    if (!nurGesehen) {
        if (code == KeyCode::returnKey || code == KeyCode::keypadEnter)
            return session.enterPressed();
        if (code == KeyCode::escape)
            return session.escapePressed();
    }
    session.otherKeyDuringPress();
    return false;
}

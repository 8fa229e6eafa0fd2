#include "hub/Tastenaufnahme.h"

#include "core/TastenPause.h"
#include "platform/Tastenpositionen.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace {

std::shared_ptr<Tastenpositionen>& positionen()
{
    static std::shared_ptr<Tastenpositionen> geteilt;
    return geteilt;
}

std::shared_ptr<Zeitgeber>& uhr()
{
    static std::shared_ptr<Zeitgeber> geteilt = Zeitgeber::echt();
    return geteilt;
}

} // namespace

Tastenaufnahme::Tastenaufnahme(QObject* parent)
    : QObject(parent)
{}

Tastenaufnahme::~Tastenaufnahme()
{
    stop();
}

void Tastenaufnahme::setPositionen(std::shared_ptr<Tastenpositionen> neu)
{
    positionen() = std::move(neu);
}

void Tastenaufnahme::setZeitgeber(std::shared_ptr<Zeitgeber> zeit)
{
    uhr() = zeit ? std::move(zeit) : Zeitgeber::echt();
}

void Tastenaufnahme::setShortcut(const QVariant& shortcut)
{
    if (shortcut == m_shortcut)
        return;
    m_shortcut = shortcut;
    Q_EMIT shortcutChanged();
}

void Tastenaufnahme::setConflictsWith(const QVariantList& konflikte)
{
    if (konflikte == m_konflikte)
        return;
    m_konflikte = konflikte;
    Q_EMIT conflictsWithChanged();
}

QString Tastenaufnahme::label() const
{
    return m_shortcut.canConvert<Shortcut>() ? m_shortcut.value<Shortcut>().label() : QString();
}

void Tastenaufnahme::umschalten()
{
    if (m_recording)
        stop();
    else
        start();
}

void Tastenaufnahme::start()
{
    m_recording = true;
    m_gehalten.clear();
    m_allein.reset();
    setConflict(false);
    qApp->installEventFilter(this);
    TastenPause::geteilt()->halten(this);
    Q_EMIT recordingChanged();
}

void Tastenaufnahme::stop()
{
    if (!m_recording)
        return;
    m_recording = false;
    if (qApp)
        qApp->removeEventFilter(this);
    TastenPause::geteilt()->loslassen(this);
    Q_EMIT recordingChanged();
}

quint64 Tastenaufnahme::flags() const
{
    quint64 gesetzt = 0;
    for (const qint64 taste : m_gehalten)
        gesetzt |= Shortcut::modifierFlag(taste);
    return gesetzt;
}

bool Tastenaufnahme::eventFilter(QObject* ziel, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    // An accepted override keeps the key from the window's shortcuts and lets it come as a key.
    if (typ == QEvent::ShortcutOverride) {
        ereignis->accept();
        return true;
    }
    if (typ == QEvent::Shortcut)
        return true;
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease)
        return QObject::eventFilter(ziel, ereignis);
    const auto* taste = static_cast<const QKeyEvent*>(ereignis);
    // A key reaches the filter once for each object it passes on its way: the window's first.
    if (!ziel->isWindowType() || taste->isAutoRepeat() || !positionen())
        return true;
    const std::optional<qint64> code = positionen()->tasteVon(taste->nativeScanCode());
    if (!code)
        return true;
    const bool gedrueckt = typ == QEvent::KeyPress;
    const bool modifier = Shortcut::modifierFlag(*code) != 0 || *code == KeyCode::capsLock;
    if (modifier && gedrueckt) {
        m_gehalten.insert(*code);
        m_allein = Shortcut::from(KeyEvent{KeyEvent::Type::flagsChanged, *code, flags()});
    } else if (modifier) {
        m_gehalten.remove(*code);
        const std::optional<Shortcut> allein = std::exchange(m_allein, std::nullopt);
        if (allein && allein->keyCode == *code)
            verarbeite(*allein);
    } else if (gedrueckt) {
        m_allein.reset();
        if (*code == KeyCode::escape) {
            stop();
            return true;
        }
        if (const std::optional<Shortcut> neu = Shortcut::from(KeyEvent{KeyEvent::Type::keyDown, *code, flags()}))
            verarbeite(*neu);
    }
    return true;
}

void Tastenaufnahme::verarbeite(const Shortcut& neu)
{
    for (const QVariant& vergeben : std::as_const(m_konflikte)) {
        if (vergeben.canConvert<Shortcut>() && vergeben.value<Shortcut>() == neu) {
            setConflict(true);
            m_konfliktEnde.absagen();
            m_konfliktEnde = uhr()->nach(konfliktDauer, this, [this] { setConflict(false); });
            return;
        }
    }
    stop();
    Q_EMIT aufgenommen(QVariant::fromValue(neu));
}

void Tastenaufnahme::setConflict(bool conflict)
{
    if (conflict == m_conflict)
        return;
    m_conflict = conflict;
    Q_EMIT conflictChanged();
}

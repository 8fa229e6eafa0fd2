#include "session/Paster.h"

#include "core/Zeitgeber.h"
#include "platform/Fokus.h"
#include "platform/Tastensender.h"
#include "platform/Vordergrund.h"
#include "platform/Zwischenablage.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto nachEinfuegenDesNutzers = 350ms;
constexpr auto spaetestensNachEinfuegen = 180s;
constexpr auto nachDreissig = 30s;
constexpr auto sofort = 1s;

/// Desktop ids (lower case, without ".desktop") of terminals whose id does not say "term".
constexpr std::array bekannteTerminals = {
    "org.kde.konsole"_L1,
    "konsole"_L1,
    "org.gnome.console"_L1,
    "kgx"_L1,
    "kitty"_L1,
    "alacritty"_L1,
    "com.gexperts.tilix"_L1,
    "tilix"_L1,
    "foot"_L1,
    "footclient"_L1,
    "org.codeberg.dnkl.foot"_L1,
    "st"_L1,
    "urxvt"_L1,
    "rxvt-unicode"_L1,
    "guake"_L1,
    "org.kde.yakuake"_L1,
    "yakuake"_L1,
    "sakura"_L1,
    "terminology"_L1,
    "com.mitchellh.ghostty"_L1,
    "ghostty"_L1,
    "blackbox"_L1,
    "com.raggesilver.blackbox"_L1,
};

} // namespace

bool istTerminal(const Anwendung& anwendung)
{
    QString id = anwendung.bundleId.toLower();
    if (id.endsWith(".desktop"_L1))
        id.chop(8);
    if (std::find(bekannteTerminals.begin(), bekannteTerminals.end(), id) != bekannteTerminals.end())
        return true;
    return id.contains("term"_L1) || anwendung.name.contains("term"_L1, Qt::CaseInsensitive);
}

namespace {

/// The first candidate (program and arguments) whose program is in PATH, with its full path.
std::optional<QStringList> ersterVorhandener(const QList<QStringList>& kandidaten)
{
    for (QStringList kandidat : kandidaten) {
        const QString pfad = QStandardPaths::findExecutable(kandidat.first());
        if (pfad.isEmpty())
            continue;
        kandidat.first() = pfad;
        return kandidat;
    }
    return std::nullopt;
}

/// Starts the first installed candidate on its own, without a shell.
bool starteEinstellungen(const QList<QStringList>& kandidaten)
{
    const std::optional<QStringList> aufruf = ersterVorhandener(kandidaten);
    if (!aufruf)
        return false;
    return QProcess::startDetached(aufruf->first(), aufruf->mid(1));
}

} // namespace

Paster::Paster(std::shared_ptr<Zwischenablage> zwischenablage, std::shared_ptr<Tastensender> tastensender,
               std::shared_ptr<Fokus> fokus, std::shared_ptr<Vordergrund> vordergrund,
               std::shared_ptr<Zeitgeber> zeitgeber)
    : m_zwischenablage(std::move(zwischenablage))
    , m_tastensender(std::move(tastensender))
    , m_fokus(std::move(fokus))
    , m_vordergrund(std::move(vordergrund))
    , m_zeitgeber(std::move(zeitgeber))
{}

Paster::~Paster() = default;

QCoro::Task<Einfuegeergebnis> Paster::insert(QString text, ClipboardRestore modus, bool autoPaste)
{
    // Secret entries (a password manager's) are not put back: the password manager clears them
    // itself, and our copy would carry no secret marker.
    const Zwischenablage::Inhalt vorher = m_zwischenablage->lesen();
    const std::optional<QString> alt = vorher.geheim ? std::nullopt : vorher.text;
    m_zwischenablage->schreiben(text);
    const qint64 aenderungen = m_zwischenablage->aenderungen();
    m_pending.reset();

    auto ergebnis = Einfuegeergebnis::copied;
    if (autoPaste && m_tastensender && focusVerdict() != FocusVerdict::notText) {
        // The paste may wait for the user's keys; the restores count from when it is sent, so the
        // target application finds the inserted text when it asks for it.
        const QPointer<QObject> lebt(&m_kontext);
        const std::shared_ptr<Tastensender> sender = m_tastensender;
        co_await sender->einfuegen(terminalVorne());
        ergebnis = Einfuegeergebnis::pasted;
        if (!lebt)
            co_return ergebnis;
    }

    if (!alt)
        co_return ergebnis;
    switch (modus) {
    case ClipboardRestore::keep:
        break;
    case ClipboardRestore::afterPaste:
        m_pending = Wartend{*alt, aenderungen};
        m_zeitgeber->nach(spaetestensNachEinfuegen, &m_kontext, [this, aenderungen] {
            // A later insertion or the user's paste has taken it over otherwise.
            if (!m_pending || m_pending->aenderungen != aenderungen)
                return;
            const QString zurueck = std::exchange(m_pending, std::nullopt)->alt;
            restore(zurueck, aenderungen);
        });
        break;
    case ClipboardRestore::after30:
        m_zeitgeber->nach(nachDreissig, &m_kontext, [this, alt = *alt, aenderungen] { restore(alt, aenderungen); });
        break;
    case ClipboardRestore::immediate:
        m_zeitgeber->nach(sofort, &m_kontext, [this, alt = *alt, aenderungen] { restore(alt, aenderungen); });
        break;
    }
    co_return ergebnis;
}

void Paster::userDidPaste()
{
    if (!m_pending)
        return;
    const Wartend wartend = *std::exchange(m_pending, std::nullopt);
    // The user copied something else since the insertion: their paste is not ours to follow.
    if (m_zwischenablage->aenderungen() != wartend.aenderungen)
        return;
    m_zeitgeber->nach(nachEinfuegenDesNutzers, &m_kontext,
                      [this, wartend] { restore(wartend.alt, wartend.aenderungen); });
}

void Paster::restore(const QString& alt, qint64 erwartet)
{
    if (m_zwischenablage->aenderungen() != erwartet)
        return;
    m_zwischenablage->schreiben(alt);
}

void Paster::sendeReturn()
{
    if (m_tastensender)
        m_tastensender->enter();
}

FocusVerdict Paster::focusVerdict()
{
    return m_fokus ? m_fokus->urteil() : FocusVerdict::unknown;
}

bool Paster::terminalVorne()
{
    if (!m_vordergrund)
        return false;
    const std::optional<Anwendung> vorne = m_vordergrund->vorne();
    return vorne && istTerminal(*vorne);
}

bool Paster::openMicrophoneSettings()
{
    return starteEinstellungen({
        {u"gnome-control-center"_s, u"sound"_s},
        {u"systemsettings"_s, u"kcm_pulseaudio"_s},
        {u"pavucontrol"_s, u"--tab=4"_s},
    });
}

bool Paster::openAccessibilitySettings()
{
    return starteEinstellungen({
        {u"gnome-control-center"_s, u"universal-access"_s},
        {u"systemsettings"_s, u"kcm_access"_s},
    });
}

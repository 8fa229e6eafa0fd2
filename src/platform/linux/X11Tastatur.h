#pragma once

#include "platform/Tastatur.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

/// The keys of an X11 session, on a connection of its own read on the main thread. XInput2 raw
/// events show every key; only the keys of the Griffe are held back, by passive key grabs, until
/// the receiver has decided. Keys are reported by physical position in macOS key codes; a key the
/// table does not know (media keys and the like) is not reported at all. Caps Lock comes as a
/// modifier change that sets no flag.
///
/// A held-back key the receiver swallows keeps the keyboard with this source until the key comes
/// up: every key event in between (its repeats, its release, other keys) reaches the receiver as a
/// grabbed one and is swallowed or passed on to its window as the receiver answers; a modifier
/// change in between is kept back (so a hotkey's release is swallowed whatever order its keys come
/// up in), as is the release of another key swallowed meanwhile; the first key passed on ends the
/// hold, so the rest goes to the windows again. A held-back key passed on reaches its window as if
/// nothing had held it.
///
/// Each modifier state a griff covers is a passive grab of its own, and a change of the Griffe asks
/// the server only for the grabs that change (none while they stay the same), without waiting for
/// its answer. A combination another client holds already (the desktop's Alt+Escape, say) cannot be
/// held back: its keys come marked `durchgelassen`, and the first refusal of a griff's own
/// combination is said once on stderr (one with modifiers the griff only allows is left to that
/// client unsaid).
///
/// The X server repeats a held key by itself: a held-back key's repeats reach the receiver as
/// further key-downs (X.Org stops repeating a grabbed key after its first repeat); the repeats of
/// other keys come as no raw events, so they are not reported.
/// Main thread; the receiver may change the Griffe or stop the source from inside its call.
class X11Tastatur : public Tastatur
{
public:
    /// `display` as for XOpenDisplay; empty means $DISPLAY.
    explicit X11Tastatur(QByteArray display = {});
    ~X11Tastatur() override;
    X11Tastatur(const X11Tastatur&) = delete;
    X11Tastatur& operator=(const X11Tastatur&) = delete;

    bool starte(Empfaenger empfaenger) override;
    void stoppe() override;
    bool laeuft() const override;
    void setzeGriffe(const QList<Griff>& griffe) override;

private:
    struct Verbindung;

    void lese();
    void leseSpaeter();
    void verarbeiteRoh(bool gedrueckt, unsigned int x11Taste, unsigned long zeit, int quelle);
    void verarbeiteKern(bool gedrueckt, unsigned int x11Taste, unsigned long zeit, unsigned int zustand);
    bool melde(bool gedrueckt, unsigned int x11Taste, bool marker, std::optional<unsigned int> zustand);
    void greife();
    /// Takes up the grabs the server refused since the last look, and says whose they are.
    void nimmAbgelehnte();
    /// Closes after the connection was lost, and says so.
    void verlorenSchliessen();
    void schliesse();

    QByteArray m_display;
    Empfaenger m_empfaenger;
    QList<Griff> m_griffe;
    std::unique_ptr<Verbindung> d;
    /// Counts connections opened and closed, so a read loop notices a stop from inside the receiver.
    quint64 m_generation = 0;
    /// The combinations another client held, said once each.
    QSet<QString> m_gemeldet;
    int m_leseTiefe = 0;
    QObject m_kontext;
};

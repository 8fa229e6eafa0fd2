#pragma once

#include "core/Zeitgeber.h"

#include <QObject>

#include <functional>
#include <memory>

/// The new tries of a save that failed (a full disk, a folder in the file's way): the first a
/// little later, each further one twice as long after the last, up to five minutes apart, until a
/// save succeeds. The store's own next change, and quitting, write what waits as well. Runs on the
/// thread of its context.
class Nachholen
{
public:
    static constexpr Zeitgeber::Dauer zuerstNach{5000};
    static constexpr Zeitgeber::Dauer hoechstens{300'000};

    /// `versuch` saves again; it runs in `kontext`'s thread while `kontext` lives.
    Nachholen(std::shared_ptr<Zeitgeber> zeit, QObject* kontext, std::function<void()> versuch);

    /// A save failed: the next try is planned (a try planned before is replaced).
    void fehlgeschlagen();
    /// A save succeeded: no further try, and the next failure begins with the short wait again.
    void gelungen();
    /// Whether a try is planned.
    bool geplant() const { return m_termin.aktiv(); }

private:
    std::shared_ptr<Zeitgeber> m_zeit;
    QObject* m_kontext;
    std::function<void()> m_versuch;
    Termin m_termin;
    int m_fehlversuche = 0;
};

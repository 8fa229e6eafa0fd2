#pragma once

#include "media/PcmPuffer.h"

#include <QByteArray>

#include <functional>
#include <memory>

/// The capture engine behind the recorder: one microphone input for one take, whose blocks go to a
/// tap that runs on the engine's own capture thread. The recorder makes a fresh engine for every
/// start and drives it from one thread at a time.
class Aufnahmegeraet
{
public:
    /// Called on the capture thread with each block the input delivers (interleaved, in the input's
    /// format). It must not block.
    using Abgriff = std::function<void(const PcmPuffer&)>;
    using Fabrik = std::function<std::unique_ptr<Aufnahmegeraet>()>;

    virtual ~Aufnahmegeraet();

    /// Chooses the input device by its id; an unknown id keeps the default input.
    virtual void waehleGeraet(const QByteArray& id) = 0;
    /// The format the input delivers (`daten` empty); a rate of 0 or no channels when there is no
    /// usable input.
    virtual PcmPuffer eingabeformat() = 0;
    /// Prepares capture in `format` with blocks of at most `rahmen` frames handed to `abgriff`.
    /// Throws a std::exception when the input cannot be tapped in that format.
    virtual void installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff) = 0;
    /// Removes the tap; once this returns, no tap call runs or follows. Harmless without a tap.
    virtual void entferneAbgriff() = 0;
    /// Starts capture. Throws a `Fehler` when the input does not start.
    virtual void starte() = 0;
    /// Stops capture and releases the input. Harmless when nothing runs.
    virtual void stoppe() = 0;

    /// A new engine of the kind the program's start-up chose; without a choice, one without input.
    static std::unique_ptr<Aufnahmegeraet> neu();
    /// Sets the kind of engine `neu` makes. Called once at start-up, before any take.
    static void setzeFabrik(Fabrik fabrik);
};

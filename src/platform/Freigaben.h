#pragma once

#include <QString>

#include <memory>
#include <optional>

/// What the desktop lets the program do: record the microphone, and watch the keys and paste
/// (the accessibility of other programs). Asked every half second by the setup wizard: every
/// answer comes from what is known already and never waits. Main thread.
class Freigaben
{
public:
    enum class Mikrofon {
        erlaubt,        ///< the sound server has a microphone (an input that is no monitor)
        eingeschraenkt, ///< the sound server has no microphone
        verweigert,     ///< there is no sound server
    };

    virtual ~Freigaben();

    virtual Mikrofon mikrofon() = 0;
    /// The name the desktop gives the input a take records from ("Eingebautes Mikrofon Analog
    /// Stereo", "USB-Headset"); empty while none is known.
    virtual QString mikrofonName() = 0;
    /// Why the program cannot watch the keys and paste; none when it can.
    virtual std::optional<QString> hilfenFehlen() = 0;
    /// Asks the desktop to let other programs report their text fields to the program.
    virtual void hilfenEinschalten() = 0;

    /// The program's layer (set at start; tests set their own). Never null.
    static Freigaben& aktuell();
    static void setAktuell(std::shared_ptr<Freigaben> freigaben);
};

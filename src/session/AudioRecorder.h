#pragma once

#include "media/PcmPuffer.h"
#include "platform/Aufnahmegeraet.h"
#include "session/Ausnahme.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// The recorder's error when the input could not be tapped: domain "Drovanta", code 3, with the
/// error of the caught exception as its cause.
class MikrofonNichtBereit : public DomainFehler
{
public:
    explicit MikrofonNichtBereit(AusnahmeFehler ursache);
    const AusnahmeFehler& ursache() const { return m_ursache; }

private:
    AusnahmeFehler m_ursache;
};

/// Records the microphone for one take: converts what the input delivers to 16 kHz mono 16-bit
/// PCM, writes it to a WAV file in the private temporary folder, reports a level for the meter,
/// hands every converted block on, and, while someone takes them, cuts the audio at pauses into
/// lossless pieces. Start and stop run on the owner's thread; the callbacks on the capture thread,
/// except the last piece, which `stop` reports on the caller's thread. Receivers never block.
///
/// Errors of the start are `DomainFehler`s of the domain "Drovanta": 1 "Kein Mikrofon verfügbar",
/// 2 "Audioformat-Fehler" (samples of a kind it cannot read), 3 `MikrofonNichtBereit`; other
/// failures (the take file, the input that does not start) pass on unchanged.
class AudioRecorder
{
public:
    using Level = std::function<void(float level)>;
    using Puffer = std::function<void(const PcmPuffer& puffer)>;
    using Stueck = std::function<void(int index, const QString& datei)>;

    /// Records through the engine the program's start-up chose.
    AudioRecorder();
    /// Records through the engines `fabrik` makes, a fresh one for every start.
    explicit AudioRecorder(Aufnahmegeraet::Fabrik fabrik);
    /// Stops a running take; its file is deleted, as nobody took it.
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    /// Linux asks no permission for the microphone: calls `antwort(true)` on the main thread.
    static void requestPermission(std::function<void(bool erlaubt)> antwort);

    /// One attempt to start a take on the device with that id (empty: the default input). Owners
    /// retry once at once and report only a second failure.
    void starteEinmal(const QByteArray& geraet = {});
    /// Ends the take and hands over its WAV file, which the caller then owns; none when no take
    /// ran. Reports the last piece first.
    std::optional<QString> stop();
    /// Finishes the take's WAV file with what was recorded so far and hands it over, without
    /// touching the input: from any thread, also while a start or stop hangs in the sound system
    /// (that stop then hands over nothing). Reports the last piece first.
    std::optional<QString> abschliessen();

    /// The callbacks; set or cleared at any time, effective from the next block.
    void setOnLevel(Level f);
    void setOnPuffer(Puffer f);
    /// Without a receiver no pieces are cut. A reported piece belongs to the receiver.
    void setOnStueck(Stueck f);

    /// A piece may end at a pause once it is at least this long, and ends at the maximum without
    /// one (seconds). Set before the start.
    double minStueckSekunden = 20.0;
    double maxStueckSekunden = 100.0;

    /// Frames the input is asked to deliver per block.
    static constexpr int abgriffRahmen = 2048;
    /// A block whose RMS is below this counts as silence; this much silence ends a piece.
    static constexpr float stilleSchwelle = 0.01f;
    static constexpr double stilleSekunden = 0.35;
    /// A piece of this many frames or fewer is dropped (half a second at 16 kHz).
    static constexpr qint64 kleinstesStueck = 8000;

    struct Zustand;

private:
    Aufnahmegeraet::Fabrik m_fabrik;
    std::unique_ptr<Aufnahmegeraet> m_engine;
    std::shared_ptr<Zustand> m_zustand;
};

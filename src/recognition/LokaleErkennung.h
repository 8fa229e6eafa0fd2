#pragma once

#include "core/Fehler.h"
#include "media/PcmPuffer.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

/// Recognition of one take on this computer, while it is recorded: the recorder's buffers go in as
/// they come, and `beende` gives the whole text. The engine works on a thread of its own per take;
/// loaded models are kept for the next take. A language code is "auto" (or empty) for the
/// application's locale (`QLocale()`, the system's unless the program sets another), else a locale
/// name ("en_US", "en-GB", "de").
class LokaleErkennung
{
public:
    /// The recogniser's own error.
    class Fehler : public ::Fehler
    {
    public:
        enum class Fall {
            spracheNichtVerfuegbar, ///< no installed model serves the language
        };

        static Fehler spracheNichtVerfuegbar(QString code) { return Fehler(Fall::spracheNichtVerfuegbar, code); }

        Fall fall() const { return m_fall; }
        /// The language code as the caller passed it.
        const QString& sprache() const { return m_sprache; }
        QString beschreibung() const override;

    private:
        Fehler(Fall fall, QString sprache)
            : m_fall(fall)
            , m_sprache(std::move(sprache))
        {}
        Fall m_fall;
        QString m_sprache;
    };

    LokaleErkennung();
    /// Cancels the take without waiting for its thread, which ends on its own.
    ~LokaleErkennung();
    LokaleErkennung(const LokaleErkennung&) = delete;
    LokaleErkennung& operator=(const LokaleErkennung&) = delete;

    /// Receives the text so far while recognising, on the main thread, in order, never after
    /// `abbrechen`. Set before `starte`; a later change does not reach the running take.
    std::function<void(QString)> onTeilergebnis;

    /// Starts recognising in `sprache`; `live` asks for provisional texts as well. Returns once the
    /// engine is ready (or the take was cancelled meanwhile). Throws `Fehler` when no model serves the
    /// language, or the engine's error.
    QCoro::Task<void> starte(QString sprache, bool live);
    /// Takes a buffer of 16 kHz mono audio (16-bit or float); returns at once. Any thread. Buffers
    /// fed before `starte` wait for it; other formats and buffers after the end are ignored.
    void fuettere(const PcmPuffer& puffer);
    /// Ends the input and returns the recognised text, trimmed, once every buffer is recognised
    /// and every partial text delivered; empty without `starte` or after `abbrechen`. Throws the
    /// engine's error, or `Abgebrochen` when `abbrechen` comes while it waits.
    QCoro::Task<QString> beende();
    /// Ends the take without a result and returns at once. Any thread, any time, also twice.
    void abbrechen();

    /// The text of a whole audio file, trimmed. Throws `Fehler`, the file's media error or the
    /// engine's error.
    static QCoro::Task<QString> ausDatei(QString pfad, QString sprache);
    /// True when a model for the language is installed and loads; it is then kept loaded for the
    /// next take. Never throws; nothing is downloaded.
    static QCoro::Task<bool> vorbereiten(QString sprache);
    /// True when an installed model serves the language. Looks at the installed models off the
    /// calling thread and loads none; never throws.
    static QCoro::Task<bool> bedient(QString sprache);

    struct Lauf;

private:
    const std::shared_ptr<Lauf> m_lauf;
};

#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <span>

/// An on-device speech recogniser: takes 16 kHz mono 16-bit samples and gives provisional and
/// final texts. One thread drives an engine at a time; an engine runs one take after another.
class Erkennungsmaschine
{
public:
    /// The sample rate every engine takes.
    static constexpr int rate = 16000;

    /// A recognised text: provisional (the current guess for the words being spoken) or final
    /// (one finished stretch of speech, never changed again).
    struct Ergebnis {
        QString text;
        bool endgueltig = false;
    };

    virtual ~Erkennungsmaschine() = default;

    /// Begins a take; `vorlaeufige` asks for provisional results as well.
    virtual void beginne(bool vorlaeufige) = 0;
    /// Recognises the next samples of the take; the results they brought, in order. Throws a
    /// `Fehler` when the engine fails.
    virtual QList<Ergebnis> verarbeite(std::span<const qint16> samples) = 0;
    /// Ends the take: the results of the input still held, in order. The engine is then ready for
    /// the next `beginne`. Throws a `Fehler` when the engine fails.
    virtual QList<Ergebnis> beende() = 0;

    /// Finds the installed models and makes engines for them.
    class Anbieter
    {
    public:
        virtual ~Anbieter() = default;
        /// The key of the installed model that serves `gebiet`; none when no model does.
        virtual std::optional<QString> modell(const QLocale& gebiet) const = 0;
        /// A new engine for that model. Slow: it loads the model. Throws a `Fehler` when it cannot.
        virtual std::unique_ptr<Erkennungsmaschine> erzeuge(const QString& modell) const = 0;

        /// The engines of this platform (the build picks the implementation).
        static const Anbieter& system();
    };
};

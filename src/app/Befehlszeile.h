#pragma once

#include "core/RawValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The program's command-line switches as the start-up reads them from `QCoreApplication::arguments()`:
/// whole arguments compared exactly, case-sensitive, no abbreviation and no value attached to the
/// switch itself; a value is the argument after the switch. Anything else is ignored, and a switch
/// given twice counts once.
class Befehlszeile
{
public:
    /// The switches in the order the start-up handles them.
    enum class Schalter {
        einrichtung,
        notiz,
        zettel,
        politurtest,
        erkennungsvergleich,
        selbsttest,
        titel,
        meldung,
        kalender,
        kalenderbericht,
        fehler,
    };

    /// Reads `argumente` as `QCoreApplication::arguments()` gives them, the program first.
    explicit Befehlszeile(const QStringList& argumente);

    /// The switch as it is written: "--notiz", "--fehler", ...
    static QString name(Schalter schalter);

    /// Whether the switch is given.
    bool hat(Schalter schalter) const;
    /// The argument after the first one equal to the switch, whatever it is; none when the switch is
    /// not given or is the last argument.
    std::optional<QString> wert(Schalter schalter) const;
    /// The switches given, each once, in the order the start-up handles them.
    QList<Schalter> gegeben() const;

    /// `argumente` (the program first) as a later start hands them to the running program: the
    /// message of "--fehler" cut to what the error card shows, so no megabytes go over the bus.
    static QStringList weiterzugeben(QStringList argumente);

    /// The recordings "--erkennungsvergleich" names: its value split at commas, empty pieces dropped,
    /// and every piece that is no plain file name ("../x", "a/b") dropped too, so that only files of
    /// the audio folder can be named.
    static QStringList erkennungsdateien(const QString& wert);

private:
    QStringList m_argumente;
};

/// Each switch as it is written, in the order the start-up handles them.
template <>
struct RawValues<Befehlszeile::Schalter> {
    using S = Befehlszeile::Schalter;
    static constexpr std::array<std::pair<S, QLatin1StringView>, 11> cases{{
        {S::einrichtung, QLatin1StringView("--einrichtung")},
        {S::notiz, QLatin1StringView("--notiz")},
        {S::zettel, QLatin1StringView("--zettel")},
        {S::politurtest, QLatin1StringView("--politurtest")},
        {S::erkennungsvergleich, QLatin1StringView("--erkennungsvergleich")},
        {S::selbsttest, QLatin1StringView("--selbsttest")},
        {S::titel, QLatin1StringView("--titel")},
        {S::meldung, QLatin1StringView("--meldung")},
        {S::kalender, QLatin1StringView("--kalender")},
        {S::kalenderbericht, QLatin1StringView("--kalenderbericht")},
        {S::fehler, QLatin1StringView("--fehler")},
    }};
};

#include "shell/Takt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
constexpr double epoche2001 = 978307200.0;
// SpringAnimation integrates in fixed steps of 16 ms: per step the velocity gains
// `spring` · distance and loses `damping` · velocity.
constexpr double federSchritt = 0.016;

// SpringAnimation steps the velocity v and the distance e to the target as
//   v ← (1 − damping) · v − spring · e,   e ← e + h · v   (h = 16 ms).
// The pair is chosen so that this step moves exactly like the continuous spring of unit mass with
// ω = 2π / response and damping fraction ζ sampled every h: the step's two eigenvalues are then
// exp(λ h) for the spring's two roots λ = −ζω ± ω √(ζ² − 1). Their product is 1 − damping, their
// sum 2 − damping − h · spring.
double eigenwertSumme(double antwort, double anteil)
{
    const double omega = 2.0 * std::numbers::pi / antwort;
    const double abklingen = std::exp(-anteil * omega * federSchritt);
    const double d = 1.0 - anteil * anteil;
    const double schwingung =
        d >= 0 ? std::cos(omega * std::sqrt(d) * federSchritt) : std::cosh(omega * std::sqrt(-d) * federSchritt);
    return 2.0 * abklingen * schwingung;
}

} // namespace

double takt::sekundenSeit2001(const QDateTime& zeit)
{
    return double(zeit.toMSecsSinceEpoch()) / 1000.0 - epoche2001;
}

double takt::balkenhoehe(double level, int nr, double t)
{
    const double welle = 0.5 * std::sin(9.0 * t + 0.7 * nr) + 0.5;
    return std::min((13.0 * level + 1.2) * welle + 3.0, hoechsterBalken);
}

double takt::punktPuls(int nr, double t)
{
    return std::max(0.0, std::sin(5.0 * t - 0.55 * nr));
}

double takt::punktDeckkraft(double puls)
{
    return 0.35 + 0.65 * puls;
}

double takt::punktGroesse(double puls)
{
    return 0.8 + 0.35 * puls;
}

double takt::federDaempfung(double antwort, double anteil)
{
    const double omega = 2.0 * std::numbers::pi / antwort;
    return 1.0 - std::exp(-2.0 * anteil * omega * federSchritt);
}

double takt::federKraft(double antwort, double anteil)
{
    return (2.0 - federDaempfung(antwort, anteil) - eigenwertSumme(antwort, anteil)) / federSchritt;
}

double Takt::jetzt() const
{
    return takt::sekundenSeit2001(QDateTime::currentDateTimeUtc());
}

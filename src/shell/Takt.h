#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The overlays' pure motion rules: the waveform's bars, the shimmer's dots and the springs that
/// stand in for the desktop toolkit's. Times are seconds since 1 January 2001 00:00 UTC.
namespace takt {

/// Seconds from 1 January 2001 00:00 UTC to `zeit`.
double sekundenSeit2001(const QDateTime& zeit);

/// The tallest a waveform bar gets, in points.
inline constexpr double hoechsterBalken = 18.0;
/// Height of waveform bar `nr` at time `t` for the input `level`: rippling between 3 and
/// 3 + 13 · level + 1.2 points, never above `hoechsterBalken`.
double balkenhoehe(double level, int nr, double t);

/// How far shimmer dot `nr` is into its pulse at time `t`: 0 at rest, 1 at its peak.
double punktPuls(int nr, double t);
/// The opacity of a shimmer dot at pulse `puls`.
double punktDeckkraft(double puls);
/// The scale of a shimmer dot at pulse `puls`.
double punktGroesse(double puls);

/// The `spring` of a Qt Quick SpringAnimation that moves like a spring with the response `antwort`
/// (seconds) and the damping fraction `anteil` (1 = critically damped).
double federKraft(double antwort, double anteil);
/// The `damping` of that SpringAnimation.
double federDaempfung(double antwort, double anteil);

} // namespace takt

/// The motion rules for the views; stateless.
class Takt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The current time in seconds since 1 January 2001 00:00 UTC.
    Q_INVOKABLE double jetzt() const;
    Q_INVOKABLE double balkenhoehe(double level, int nr, double t) const { return takt::balkenhoehe(level, nr, t); }
    Q_INVOKABLE double punktPuls(int nr, double t) const { return takt::punktPuls(nr, t); }
    Q_INVOKABLE double punktDeckkraft(double puls) const { return takt::punktDeckkraft(puls); }
    Q_INVOKABLE double punktGroesse(double puls) const { return takt::punktGroesse(puls); }
    Q_INVOKABLE double federKraft(double antwort, double anteil) const { return takt::federKraft(antwort, anteil); }
    Q_INVOKABLE double federDaempfung(double antwort, double anteil) const
    {
        return takt::federDaempfung(antwort, anteil);
    }
};

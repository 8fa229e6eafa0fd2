#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The sound server's output devices, as the ducking during a take needs them: which is the default,
/// and the volume of each channel and the mute switch of one of them.
class Ausgabe
{
public:
    /// Volumes of a device's channels, 1.0 being the device's normal level.
    using Kanaele = QList<double>;

    virtual ~Ausgabe();

    /// The name of the current default output; none when the sound server does not answer.
    virtual std::optional<QString> standardAusgabe() = 0;
    virtual std::optional<Kanaele> lautstaerke(const QString& geraet) = 0;
    virtual bool setzeLautstaerke(const QString& geraet, const Kanaele& kanaele) = 0;
    virtual std::optional<bool> stumm(const QString& geraet) = 0;
    virtual bool setzeStumm(const QString& geraet, bool stumm) = 0;
};

#pragma once

#include "platform/Klaenge.h"

#include <QAudioDevice>

#include <array>
#include <memory>

class PulseAusgabe;
class QSoundEffect;

/// The session's sounds through QSoundEffect, from the WAV files in the resources under
/// ":/velmora/klaenge". Each sound is loaded once and played on the current default output.
class QtKlaenge : public Klaenge
{
public:
    QtKlaenge();
    ~QtKlaenge() override;

    void spiele(Klang klang, double lautstaerke) override;

private:
    QAudioDevice standardAusgabe();

    std::unique_ptr<PulseAusgabe> m_ausgabe;
    std::array<std::unique_ptr<QSoundEffect>, 3> m_effekte;
};

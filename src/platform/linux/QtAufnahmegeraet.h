#pragma once

#include "platform/Aufnahmegeraet.h"

#include <QAudioDevice>

#include <memory>

class QThread;

/// Captures a microphone of the sound server through Qt Multimedia. The capture runs on a thread of
/// its own, made for this engine; the tap is called there. The input is asked for 32-bit float
/// samples at its own rate and channel count, so the sound server converts nothing it need not.
class QtAufnahmegeraet : public Aufnahmegeraet
{
public:
    QtAufnahmegeraet();
    ~QtAufnahmegeraet() override;

    void waehleGeraet(const QByteArray& id) override;
    PcmPuffer eingabeformat() override;
    void installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff) override;
    void entferneAbgriff() override;
    void starte() override;
    void stoppe() override;

    class Abgreifer;

private:
    QAudioDevice geraet() const;

    QAudioDevice m_gewaehlt;
    std::unique_ptr<QThread> m_thread;
    Abgreifer* m_abgreifer = nullptr;
};

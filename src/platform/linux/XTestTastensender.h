#pragma once

#include "core/Zeitgeber.h"
#include "platform/Tastensender.h"

#include <memory>

/// Synthetic keys through the X server's XTEST extension, on a connection of its own. Each key is
/// noted with eigeneTasten before it is sent, so the program's key tap knows it as its own.
/// Without an X server or XTEST nothing is sent. Main thread.
class XTestTastensender : public Tastensender
{
public:
    /// `zeitgeber` paces the wait for the user's modifiers.
    explicit XTestTastensender(std::shared_ptr<Zeitgeber> zeitgeber = Zeitgeber::echt());
    ~XTestTastensender() override;

    QCoro::Task<void> einfuegen(bool terminal) override;
    void enter() override;

    /// True when the X server and its XTEST extension can be reached.
    bool verbunden() const;

private:
    struct Verbindung;
    static QCoro::Task<void> fuegeEin(std::shared_ptr<Verbindung> verbindung, std::shared_ptr<Zeitgeber> zeitgeber,
                                      bool terminal);

    std::shared_ptr<Verbindung> m_verbindung;
    std::shared_ptr<Zeitgeber> m_zeitgeber;
};

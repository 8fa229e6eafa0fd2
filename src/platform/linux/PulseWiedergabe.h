#pragma once

#include "platform/Wiedergabe.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

class PulseVerbindung;

/// A kept recording decoded whole (16 kHz mono, 16 bit) and played through a playback stream of the
/// program's connection to the sound server (`PulseVerbindung`) on the default output of the moment.
/// `beendet` follows once the server has played the last sample. Main thread.
class PulseWiedergabe : public Wiedergabe
{
    Q_OBJECT

public:
    explicit PulseWiedergabe(QObject* parent = nullptr);
    ~PulseWiedergabe() override;

    void spiele(const QString& pfad) override;
    void stopp() override;
    bool laeuft() const override;

    /// What one playback holds; used with the connection's lock held.
    struct Lauf;

private:
    /// On the main thread, from the loop's: the playback `nummer` has ended.
    void zuEnde(std::uint64_t nummer);

    std::shared_ptr<PulseVerbindung> m_verbindung;
    Lauf* m_lauf = nullptr;
    std::uint64_t m_nummer = 0;
};

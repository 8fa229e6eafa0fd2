#pragma once

#include "core/Zeitgeber.h"

#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

namespace mitschreiber {

/// When the partial results of the live-recognition self-test came: the first non-empty one, the
/// latest one and how many. Every access takes its lock, from whatever thread a result arrives.
class TestBox
{
public:
    /// Reads "now" from `zeit`, the clock the self-test takes its start from.
    explicit TestBox(std::shared_ptr<Zeitgeber> zeit);

    /// A partial result `stand` came, `seit` being the start on the same clock. Empty results count
    /// too, but never as the first one.
    void melde(const QString& stand, Zeitgeber::Dauer seit);
    /// "Erstes Teilergebnis nach: 1.2 s · insgesamt 9 Zwischenstände, letzter nach 2.8 s"; "nie"
    /// for the first when no result had text.
    QString bericht() const;

private:
    const std::shared_ptr<Zeitgeber> m_zeit;
    mutable QMutex m_schloss;
    std::optional<double> m_erste;
    double m_letzte = 0;
    int m_anzahl = 0;
};

} // namespace mitschreiber
